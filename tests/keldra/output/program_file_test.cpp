// The program file: its name and bytes, an older file of that name replaced
// exactly (its own bytes never mixed in), and a file that can't be written;
// then the statistics printed after it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>

#include "keldra/base/context.h"
#include "keldra/output/statistics.h"
#include "tests/keldra/support/capture.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

int Assemble(const char* arguments) {
  std::string command = std::string(KELDRA_BINARY) + " " + arguments + " > out.txt 2> console.txt";
  return std::system(command.c_str());
}

TEST(ProgramFile, ReplacesAnOlderFileOfAnyLength) {
  struct Case {
    const char* what;
    std::string old;
  } cases[] = {
      {"no older file", ""},
      {"a longer older file", std::string(300, 'x')},
      {"a shorter older file", "x"},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    dir.Write("P.ASM", "LAYOUT $0801: main ENDL CODE main LDA #0 RTS ENDC\n");
    if (!c.old.empty()) dir.Write("P.PRG", c.old);
    ASSERT_EQ(Assemble("P.ASM /Q"), 0) << c.what;
    EXPECT_EQ(dir.Read("P.PRG"), std::string("\x01\x08\xA9\x00\x60", 5)) << c.what;
    ASSERT_EQ(Assemble("P.ASM /Q /N"), 0) << c.what;
    EXPECT_EQ(dir.Read("P.PRG"), std::string("\xA9\x00\x60", 3)) << c.what;
  }
}

// The name is the source's, cut at its last '.', with ".PRG"; a program of no
// bytes is its load address alone, or nothing at all with /N.
TEST(ProgramFile, NameAndAnEmptyImage) {
  struct Case {
    const char* source;
    const char* text;
    const char* arguments;
    const char* output;
    std::string bytes;
  } cases[] = {
      {"A.B.ASM", "LAYOUT $0801: main ENDL CODE main RTS ENDC", "A.B.ASM /Q", "A.B.PRG", std::string("\x01\x08\x60", 3)},
      {"A.B.ASM", "LAYOUT $0801: main ENDL CODE main RTS ENDC", "a.b /Q /N", "A.B.PRG", "\x60"},
      {"E.ASM", "LAYOUT $C000: ENDL", "E /Q", "E.PRG", std::string("\x00\xC0", 2)},
      {"E.ASM", "LAYOUT $C000: ENDL", "E /Q /N", "E.PRG", ""},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    dir.Write(c.source, c.text);
    ASSERT_EQ(Assemble(c.arguments), 0) << c.arguments;
    struct stat info;
    ASSERT_EQ(stat(c.output, &info), 0) << c.arguments;
    EXPECT_EQ(dir.Read(c.output), c.bytes) << c.arguments;
  }
}

// A program file that can't be made, or can't take its bytes, ends the run
// with status 1 and no success line.
TEST(ProgramFile, FailuresAreErrors) {
  struct Case {
    const char* what;
    bool deviceFull;  // P.PRG leads to /dev/full, else it is a directory
    const char* message;
  } cases[] = {
      {"a directory of that name", false, "Unable to open output file \"P.PRG\""},
      {"a device that is full", true, "Error writing to output file \"P.PRG\""},
  };
  std::string notTried;
  for (const Case& c : cases) {
    if (c.deviceFull && access("/dev/full", W_OK) != 0) {
      notTried += std::string(" ") + c.what;
      continue;
    }
    testing::ScratchDir dir;
    ASSERT_EQ(c.deviceFull ? symlink("/dev/full", "P.PRG") : mkdir("P.PRG", 0755), 0) << c.what;
    dir.Write("P.ASM", "LAYOUT $0801: main ENDL CODE main LDA #0 RTS ENDC\n");
    EXPECT_EQ(WEXITSTATUS(Assemble("P.ASM /Q")), 1) << c.what;
    EXPECT_EQ(dir.Read("out.txt"), std::string("\n\nERROR: ") + c.message + "\n") << c.what;
    EXPECT_EQ(dir.Read("console.txt"), "KELDRA: Now assembling P.ASM...\n") << c.what;
  }
  if (!notTried.empty()) GTEST_SKIP() << "no writable /dev/full here, not tried:" << notTried;
}

// The output size in disk blocks of 254 data bytes is bytes / 254 + 1, so 254
// bytes already count two; the time has two decimals and the percentage one.
TEST(Statistics, FiguresAndDiskBlocks) {
  struct Case {
    uint16_t bytesUsed;
    uint16_t noLoadAddress;
    const char* ending;  // the load address and output size lines
  } cases[] = {
      {0, 0, "Load Addr:      $C000\nOutput size:    $0000 bytes (1 block)\n"},
      {253, 0, "Load Addr:      $C000\nOutput size:    $00FD bytes (1 block)\n"},
      {254, 0, "Load Addr:      $C000\nOutput size:    $00FE bytes (2 blocks)\n"},
      {255, 0, "Load Addr:      $C000\nOutput size:    $00FF bytes (2 blocks)\n"},
      {507, 0, "Load Addr:      $C000\nOutput size:    $01FB bytes (2 blocks)\n"},
      {508, 0, "Load Addr:      $C000\nOutput size:    $01FC bytes (3 blocks)\n"},
      {0xFFFF, 0, "Load Addr:      $C000\nOutput size:    $FFFF bytes (259 blocks)\n"},
      {3, 1, "Load Addr:      $C000 (Not stored in file)\nOutput size:    $0003 bytes (1 block)\n"},
  };
  for (const Case& c : cases) {
    testing::Captured run = testing::RunCaptured([&c] {
      Context().loadAddress = 0xC000;
      Context().noLoadAddress = c.noLoadAddress;
      Context().blockBytesUsed = c.bytesUsed;
      RunFigures figures;
      figures.startTime = Now();
      figures.startTime.seconds -= 100;
      figures.inputLines = 7;
      PrintStatistics(ThePlacedProgram(figures));
    });
    static const std::regex head(
        "\nInput size:     7 lines\nAssemble time:  100\\.[0-9]{2} seconds\n"
        "Initial Memory: 0 bytes\nMemory used:    0 bytes \\(0\\.0%\\)\n");
    const size_t ending = std::min(run.out.find("Load Addr:"), run.out.size());
    EXPECT_EQ(run.status, 0) << c.bytesUsed;
    EXPECT_TRUE(std::regex_match(run.out.substr(0, ending), head)) << c.bytesUsed << " bytes:\n" << run.out;
    EXPECT_EQ(run.out.substr(ending), c.ending) << c.bytesUsed << " bytes";
  }
}

}  // namespace
}  // namespace keldra
