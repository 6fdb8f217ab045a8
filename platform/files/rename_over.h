// Putting a finished file in place of an old one, the last step of every file the kit writes
// whole or not at all.
#pragma once

namespace platform {

/// Renames `from` to `to`, replacing a file `to` that exists, in one step: a reader sees the
/// old file or the new one, never a mix. (Windows' rename refuses an existing target.) False
/// when it can't be done; errno then says why.
bool RenameOver(const char* from, const char* to);

}  // namespace platform
