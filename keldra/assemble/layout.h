// The LAYOUT section, first reading: the blocks of the program.
#pragma once
#include <vector>

namespace keldra {

struct SourceState;
struct Token;

/// Reads the LAYOUT section up to and including "ENDL" and creates one block
/// per listed name; addresses are passed over until placement.
void ReadLayoutSection(SourceState& state);

/// The tokens of the LAYOUT section, "LAYOUT" to "ENDL", as the first reading
/// took them, so that placement need not read the file again: kept only when
/// reading them gave no warning, which a second reading would give again;
/// nullptr otherwise (and before the first reading).
const std::vector<Token>* KeptLayoutTokens();

}  // namespace keldra
