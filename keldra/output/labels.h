// What keldra-labels gives back from an assembled program: the label file
// for the VICE monitor, the block map, and the make rule of the files read.
#pragma once
#include <cstdint>
#include <string>

#include "keldra/output/placed_program.h"

namespace keldra {

/// Writes the labels of the placed program to NAME.LBL beside the source (whole
/// or not at all), one "al 00C000 .block:label" line per named label and one
/// "al 00C000 .block" per block start, as ld65's -Ln option writes them for
/// the VICE monitor: blocks in LAYOUT order, each block's labels by address.
/// A block's name and a label's never hold ':', so no two lines name the
/// same thing. Returns the number of lines; a file that can't be written is
/// an error.
uint32_t WriteLabelFile(const PlacedProgram& program);

/// Prints one line per block in LAYOUT order on standard output: name, kind,
/// first and last address, size in bytes, and the file its text was read from.
void PrintBlockMap(const PlacedProgram& program);

/// Writes to the file at path (whole or not at all) a make rule
/// "NAME.PRG: SOURCE LIBRARY ..." naming every file the run read, in the order
/// first read, each once, and an empty rule for each library, so that make
/// goes on when one is renamed or deleted. A file that can't be written is an
/// error.
void WriteDependencies(const PlacedProgram& program, const char* path);

}  // namespace keldra
