// The source named by an absolute path: a leading '/' starts a path when it names a file,
// and stays a switch where the source should stand when it does not.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace keldra
