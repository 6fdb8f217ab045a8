// The files a run writes: named beside the source after its own file name
// (NAME.PRG, NAME.LBL), and each replaced whole or not at all.
#pragma once
#include <string>

#include "keldra/base/replace_file.h"
#include "keldra/output/placed_program.h"

namespace keldra {

/// The source's name (as found on disk) without its extension, which is looked
/// for in the file's own name only (never at its first character, nor in a
/// folder), then `.` and the extension given in upper case (PRG, LBL). The
/// extension is written in lower case when the source's is (game.asm gives
/// game.prg), or, for a source without one, when its name is (game gives
/// game.prg); else in upper case (GAME.ASM gives GAME.PRG, as on DOS).
std::string OutputName(const std::string& sourceName, const char* extension);

/// The file beside the source with the extension given ("LBL", "PRG"), as
/// keldra finds NAME.PRG: an older one in another case keeps its name.
std::string BesideSource(const PlacedProgram& program, const char* extension);

/// Starts the new file that replaces the one at path when finished; one that
/// can't be opened is the error "Unable to open output file".
void StartOutputFile(const std::string& path, ReplacementFile& file);

/// Puts the new file in place when all its bytes were written; else, or when
/// it can't be put there, it goes, the older file stays as it was, and the
/// run ends with "Error writing to output file".
void FinishOutputFile(ReplacementFile& file, const std::string& path, bool written);

}  // namespace keldra
