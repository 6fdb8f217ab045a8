// Where the files of a run are found: the source named by an absolute path (a leading '/'
// starts a path when it names a file, and stays a switch where the source should stand when it
// does not), and libraries found beside the file that includes them or beside the main source.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/keldra/support/run_program.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

using testing::RunProgram;
using testing::UpperCase;

constexpr const char* kProgram = "LAYOUT $C000: main ENDL CODE main LDA #1 RTS ENDC\n";
const std::string kBytes = std::string("\x00\xC0\xA9\x01\x60", 5);

// The bytes as upper-case hex pairs with blanks between.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char byte : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

TEST(SourcePath, AbsolutePathsAreSources) {
  testing::ScratchDir dir;
  dir.Write("game/main.asm", kProgram);
  const std::string upper = UpperCase(dir.path()) + "/GAME/MAIN.ASM";
  struct Case {
    const char* what;
    std::string argument;
  } cases[] = {
      {"the file as typed", dir.path() + "/game/main.asm"},
      {"the file found with .ASM", dir.path() + "/game/main"},
      {"upper case, found without regard to case", upper},
  };
  for (const Case& c : cases) {
    std::remove((dir.path() + "/game/MAIN.PRG").c_str());
    testing::Captured run = RunProgram(KELDRA_BINARY, {c.argument, "/Q"});
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.out;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(run.console, "KELDRA: Now assembling " + upper + "...\n        File successfully assembled; " +
                               upper.substr(0, upper.size() - 4) + ".PRG written to disk.\n")
        << c.what;
    EXPECT_EQ(dir.Read("game/MAIN.PRG"), kBytes) << c.what;
  }
}

TEST(SourcePath, MessagesNameTheAbsolutePath) {
  testing::ScratchDir dir;
  dir.Write("src/bad.asm", "LAYOUT $C000: main ENDL CODE main JMP nowhere ENDC\n");
  testing::Captured run = RunProgram(KELDRA_BINARY, {dir.path() + "/src/bad", "/Q"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: [" + UpperCase(dir.path()) + "/SRC/BAD.ASM:1] The label \"nowhere\" is not defined\n");
}

// Whatever starts with '/' and names no file is a switch standing where the source should.
TEST(SourcePath, SwitchesAndMissingPathsAreMissingFilenames) {
  testing::ScratchDir dir;
  dir.Write("MAIN.ASM", kProgram);
  const std::vector<std::string> arguments = {"/Q", "/X", "/D", "/", dir.path() + "/nothing", dir.path()};
  for (const std::string& argument : arguments) {
    testing::Captured run = RunProgram(KELDRA_BINARY, {argument, "/Q"});
    EXPECT_EQ(run.status, 1) << argument;
    EXPECT_EQ(run.out, "\n\nERROR: Missing filename\n") << argument;
    EXPECT_EQ(run.console, "\n") << argument;
  }
}

// A library is found as written from the current folder first, then beside the file holding
// the "@" line, then beside the main source; the run goes from the folder above game/.
TEST(LibraryLookup, BesideTheIncluderThenBesideTheSource) {
  const std::string main = "LAYOUT $C000: main sound util ENDL\n@lib/sound\nCODE main JSR sound ENDC\n";
  const std::string sound = "@util\nCODE sound LDA #15 ENDC\n";
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::string bytes;
  } cases[] = {
      {"beside the source and beside the includer",
       {{"game/MAIN.ASM", main}, {"game/lib/sound.lib", sound}, {"game/lib/UTIL.LIB", "CODE util INX ENDC"}},
       "00 C0 20 03 C0 A9 0F E8"},
      {"the includer's folder before the source's",
       {{"game/MAIN.ASM", main}, {"game/lib/sound.lib", sound}, {"game/lib/UTIL.LIB", "CODE util INX ENDC"},
        {"game/UTIL.LIB", "CODE util INY ENDC"}},
       "00 C0 20 03 C0 A9 0F E8"},
      {"the source's folder when the includer's has none",
       {{"game/MAIN.ASM", main}, {"game/lib/sound.lib", sound}, {"game/UTIL.LIB", "CODE util INY ENDC"}},
       "00 C0 20 03 C0 A9 0F C8"},
      {"the current folder first, as written",
       {{"game/MAIN.ASM", main}, {"game/lib/sound.lib", sound}, {"game/lib/UTIL.LIB", "CODE util INX ENDC"},
        {"UTIL.LIB", "CODE util DEX ENDC"}},
       "00 C0 20 03 C0 A9 0F CA"},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    for (const auto& [name, text] : c.files) dir.Write(name, text);
    testing::Captured run = RunProgram(KELDRA_BINARY, {"game/main", "/Q"});
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.out;
    EXPECT_EQ(Hex(dir.Read("game/MAIN.PRG")), c.bytes) << c.what;
  }
}

TEST(LibraryLookup, MessagesNameTheLibraryAsFoundAndTheMissingOneAsWritten) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::string argument;
    std::string message;
  } cases[] = {
      {"an error inside a library found beside its includer",
       {{"game/MAIN.ASM", "LAYOUT ENDL\n@lib/bad\n"}, {"game/lib/BAD.LIB", "\nENDD\n"}},
       "game/main", "[GAME/LIB/BAD.LIB:2] Unknown block type: \"ENDD\""},
      {"a library found nowhere",
       {{"game/MAIN.ASM", "LAYOUT ENDL\n@lib/nowhere\n"}},
       "game/main", "Unable to open \"LIB/NOWHERE.LIB\""},
      {"a loop through a library found beside its includer",
       {{"game/MAIN.ASM", "LAYOUT ENDL\n@lib/loop\n"}, {"game/lib/LOOP.LIB", "@loop\n"}},
       "game/main", "[GAME/LIB/LOOP.LIB:1] The library \"LOOP.LIB\" includes itself"},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    for (const auto& [name, text] : c.files) dir.Write(name, text);
    testing::Captured run = RunProgram(KELDRA_BINARY, {c.argument, "/Q"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, "\n\nERROR: " + c.message + "\n") << c.what;
  }
}

TEST(LibraryLookup, AnAbsoluteSourceFindsItsLibrariesFromAnyFolder) {
  testing::ScratchDir dir;
  dir.Write("game/main.asm", "LAYOUT $C000: main sound ENDL\n@lib/sound\nCODE main RTS ENDC\n");
  dir.Write("game/lib/sound.lib", "CODE sound NOP ENDC\n");
  dir.Write("elsewhere/README", "");
  testing::Captured run = RunProgram(KELDRA_BINARY, {dir.path() + "/game/main", "/Q"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(dir.Read("game/MAIN.PRG"), std::string("\x00\xC0\x60\xEA", 4));
}

}  // namespace
}  // namespace keldra
