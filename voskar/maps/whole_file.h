// Files users keep, written whole or not at all.
#pragma once

#include <string>

namespace voskar::maps {

/// Writes `text` to a new file beside `path` and renames it over `path` once it is complete,
/// so `path` holds either its old contents or all of `text`. On failure returns false with
/// `message` set to "PATH: cannot be written: REASON" and leaves `path` as it was.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& message);

}  // namespace voskar::maps
