// Upper-cased names find their files whatever case they have on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "keldra/base/file_lookup.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

using testing::ScratchDir;

TEST(FileLookup, FindsEachComponentWithoutRegardToCase) {
  ScratchDir dir;
  std::filesystem::create_directories("Lib/Sub");
  dir.Write("Lib/Sub/Graphics.lib", "x");
  dir.Write("game.asm", "x");
  EXPECT_EQ(ResolveInputPath("GAME.ASM"), "game.asm");
  EXPECT_EQ(ResolveInputPath("LIB/SUB/GRAPHICS.LIB"), "Lib/Sub/Graphics.lib");
  EXPECT_EQ(ResolveInputPath("LIB\\SUB\\GRAPHICS.LIB"), "Lib/Sub/Graphics.lib");
  EXPECT_EQ(ResolveInputPath("NONE/GRAPHICS.LIB"), "NONE/GRAPHICS.LIB");
  EXPECT_TRUE(CanOpenForReading("LIB/SUB/GRAPHICS.LIB"));
  EXPECT_FALSE(CanOpenForReading("LIB"));  // a directory is no source
  EXPECT_FALSE(CanOpenForReading("GAME"));
}

TEST(FileLookup, OutputGoesIntoTheFoundDirectoryUnderItsOwnName) {
  ScratchDir dir;
  std::filesystem::create_directories("src");
  dir.Write("src/old.prg", "x");
  EXPECT_EQ(ResolveOutputPath("SRC/GAME.PRG"), "src/GAME.PRG");
  EXPECT_EQ(ResolveOutputPath("SRC/OLD.PRG"), "src/old.prg");
  EXPECT_EQ(ResolveOutputPath("GAME.PRG"), "GAME.PRG");
}

}  // namespace
}  // namespace keldra
