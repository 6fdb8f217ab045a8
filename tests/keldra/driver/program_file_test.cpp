// The program file replaces an older one of its name: exactly the new bytes,
// however long the old file was, and its own bytes are never mixed in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

}  // namespace
}  // namespace keldra
