// The name of a file a run writes beside its source: NAME.PRG, NAME.LBL.
#pragma once
#include <string>

namespace keldra {

/// The source's name (as found on disk) without its extension, which is looked
/// for in the file's own name only (never at its first character, nor in a
/// folder), then `.` and the extension given in upper case (PRG, LBL). The
/// extension is written in lower case when the source's is (game.asm gives
/// game.prg), or, for a source without one, when its name is (game gives
/// game.prg); else in upper case (GAME.ASM gives GAME.PRG, as on DOS).
std::string OutputName(const std::string& sourceName, const char* extension);

}  // namespace keldra
