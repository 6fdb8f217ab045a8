// The program file: load address and image, as the C64 loads it.
#pragma once

#include "keldra/output/placed_program.h"

namespace keldra {

/// Writes NAME.PRG beside the source (two load-address bytes unless /N,
/// then the image) and prints the success line.
void WriteProgramFile(const PlacedProgram& program);

}  // namespace keldra
