// A name finds its file as typed first, then upper-cased as DOS spells it, then
// without regard to case (the first match in byte order, the others named).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "keldra/base/file_lookup.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

using testing::ScratchDir;

TEST(FileLookup, AsTypedThenUpperCasedThenWithoutRegardToCase) {
  struct Case {
    const char* what;
    std::vector<std::string> files;  // a name ending in '/' is a folder
    const char* name;
    std::string path;
    std::vector<std::string> others;
  } cases[] = {
      {"as typed, though another folder matches too", {"Sub/X.ASM", "sub/X.ASM"}, "sub/X.ASM", "sub/X.ASM", {}},
      {"as typed before upper case", {"game.asm", "GAME.ASM"}, "game.asm", "game.asm", {}},
      {"upper-cased before other spellings", {"Game.asm", "GAME.ASM"}, "game.asm", "GAME.ASM", {}},
      {"one file in another case", {"Lib/Sub/Graphics.lib"}, "LIB/SUB/GRAPHICS.LIB", "Lib/Sub/Graphics.lib", {}},
      {"'\\' between folders", {"Lib/Sub/Graphics.lib"}, "LIB\\SUB\\GRAPHICS.LIB", "Lib/Sub/Graphics.lib", {}},
      {"several: the first in byte order, the others named",
       {"game.Asm", "Game.asm", "gAME.asm"}, "GAME.asm", "Game.asm", {"gAME.asm", "game.Asm"}},
      {"folder by folder: a folder without the file is passed", {"LIB/", "lib/x.lib"}, "Lib/X.LIB", "lib/x.lib", {}},
      {"several folders hold it", {"LIB/x.lib", "lib/X.LIB"}, "Lib/x.Lib", "LIB/x.lib", {"lib/X.LIB"}},
      {"folders as typed stay", {"game/lib/sound.lib"}, "game/./lib/../lib/SOUND.LIB", "game/./lib/../lib/sound.lib", {}},
      {"a folder is no file", {"GAME/"}, "game", "", {}},
      {"nothing of that name", {"game.asm"}, "none.asm", "", {}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    for (const std::string& file : c.files) {
      if (file.back() == '/') {
        std::filesystem::create_directories(file);
      } else {
        dir.Write(file, "x");
      }
    }
    FoundFile found = FindInputFile(c.name);
    EXPECT_EQ(found.path, c.path) << c.what;
    EXPECT_EQ(found.others, c.others) << c.what;
    EXPECT_EQ(found.lookedFor, c.name) << c.what;
  }
}

TEST(FileLookup, AnAbsoluteNameIsFoundFromTheTop) {
  ScratchDir dir;
  dir.Write("Game/Main.asm", "x");
  FoundFile found = FindInputFile(dir.path() + "/GAME/MAIN.ASM");
  EXPECT_EQ(found.path, dir.path() + "/Game/Main.asm");
  EXPECT_TRUE(CanOpenForReading(found.path.c_str()));
  EXPECT_FALSE(CanOpenForReading(dir.path().c_str()));  // a folder is no source
}

}  // namespace
}  // namespace keldra
