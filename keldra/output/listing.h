// The disassembly listing printed with /D.
#pragma once

#include "keldra/output/placed_program.h"

namespace keldra {

/// Prints the finished program block by block in LAYOUT order.
void WriteListing(const PlacedProgram& program);

}  // namespace keldra
