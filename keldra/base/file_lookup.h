// Finding upper-cased DOS-style file names on a file system that tells case apart.
#pragma once
#include <string>

namespace keldra {

/// The path to open for a file name as KELDRA spells it (upper case, '\' or
/// '/' between directories): the name itself when it exists, else each
/// component matched without regard to case, so GAME.ASM finds game.asm and
/// LIB/GFX.LIB finds lib/Gfx.lib. A name that matches nothing comes back with
/// '\' turned into '/', so opening it fails as it should.
std::string ResolveInputPath(const char* name);

/// The path to create an output file under: the directories resolved as for
/// input; the file itself is an existing file of that name in any case, or
/// else the name as given.
std::string ResolveOutputPath(const char* name);

/// True when the name leads to a regular file that can be opened for reading.
bool CanOpenForReading(const char* name);

}  // namespace keldra
