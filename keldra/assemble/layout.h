// The LAYOUT section, first reading: the blocks of the program.
#pragma once

namespace keldra {

struct SourceState;

/// Reads the LAYOUT section up to and including "ENDL" and creates one block
/// per listed name; addresses are passed over until placement.
void ReadLayoutSection(SourceState& state);

}  // namespace keldra
