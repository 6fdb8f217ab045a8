// The top level: declarations, blocks and "@" libraries.
#pragma once

namespace keldra {

struct SourceState;

/// Reads top-level items until the end of all input.
void ReadTopLevel(SourceState& state);

}  // namespace keldra
