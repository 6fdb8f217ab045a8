// What keldra-labels gives back from an assembled program: the label file
// for the VICE monitor, the block map, and the make rule of the files read.
#pragma once
#include <cstdint>

#include "keldra/output/placed_program.h"

namespace keldra {

class AsmString;

/// Writes the labels of the placed program to NAME.LBL beside the source (whole
/// or not at all), one "al 00C000 .block.label" line per named label and one
/// "al 00C000 .block" per block start, as ld65's -Ln option writes them for
/// the VICE monitor: blocks in LAYOUT order, each block's labels by address.
/// Returns the number of lines; a file that can't be written is an error.
uint32_t WriteLabelFile(const PlacedProgram& program);

/// Prints one line per block in LAYOUT order on standard output: name, kind,
/// first and last address, size in bytes, and the file its text was read from.
void PrintBlockMap(const PlacedProgram& program);

/// Prints "NAME.PRG: SOURCE LIBRARY ..." on standard output: a make rule
/// naming every file the run read, in the order first read, each once.
void PrintDependencies(const PlacedProgram& program);

/// The name of the file beside the source with the extension given
/// (".LBL", ".PRG"), as keldra makes NAME.PRG.
AsmString BesideSource(const PlacedProgram& program, const char* extension);

}  // namespace keldra
