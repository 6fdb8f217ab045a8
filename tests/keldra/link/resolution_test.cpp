// Resolution: every kind of reference, block|label, the near range at both
// ends, and which fault is reported first.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "keldra/link/resolution.h"
#include "tests/keldra/support/program_fixture.h"
#include "tests/keldra/support/capture.h"

namespace keldra::testing {
namespace {

std::string Error(const std::string& text) { return "\n\nERROR: " + text + "\n"; }

// Builds a program, places it by the layout, resolves it and prints the
// bytes of the named block.
Captured Resolve(const std::vector<BlockText>& blocks, const std::function<void()>& references,
                 const std::string& layout, const char* shown) {
  return RunCaptured([&] {
    ScratchDir dir;
    DefineBlocks(blocks);
    references();
    PlaceFrom(dir, layout);
    ResolveFixups();
    ResolveNearJumps();
    fputs(BlockImage(shown).c_str(), stdout);
  });
}

TEST(Resolution, CompletesEveryKindOfReference) {
  std::vector<BlockText> blocks = {
      {"main", kBlockCode, {0xA9, 0, 0xA9, 0, 0xAD, 0, 0, 0xA9, 0, 0x4C, 0, 0, 0x20, 0, 0, 0xCA, 0xD0, 0}},
      {"table", kBlockData, {0}},
      {"sound", kBlockCode, {0xEA, 0x60}},
  };
  Captured run = Resolve(
      blocks,
      [] {
        AddFixup("main", "main", "table", 1, kFixupLow);
        AddFixup("main", "main", "table", 3, kFixupHigh);
        AddFixup("main", "main", "TABLE", 5, kFixupWord, 2);
        AddFixup("main", "main", "table", 8, kFixupHigh, 255);
        AddFixup("main", "main", "main", 10, kFixupWord);
        AddFixup("main", "sound", "play", 13, kFixupWord);
        AddLabel("sound", "play", 1);
        AddLabel("main", "loop", 15);
        AddFixup("main", "main", "LOOP", 17, kFixupNear);
      },
      "LAYOUT $0801: main $1234: table sound ENDL", "main");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "A9 34 A9 12 AD 36 12 A9 13 4C 01 08 20 36 12 CA D0 FD");
}

// A label of the referring block wins over a block of the same name.
TEST(Resolution, LabelBeforeBlockOfTheSameName) {
  Captured run = Resolve({{"main", kBlockCode, {0x4C, 0, 0, 0x60}}, {"exit", kBlockCode, {0x60}}},
                         [] {
                           AddLabel("main", "exit", 3);
                           AddFixup("main", "main", "exit", 1, kFixupWord);
                         },
                         "LAYOUT $C000: main exit ENDL", "main");
  EXPECT_EQ(run.out, "4C 03 C0 60");
}

struct NearCase {
  uint16_t target;     // address the branch aims at
  const char* result;  // the branch's two bytes, or the error
};

// The branch's offset byte lies at $0802, so distances count from $0803.
const NearCase kNearCases[] = {
    {0x0882, "D0 7F"}, {0x0883, "out"}, {0x0783, "D0 80"}, {0x0782, "out"}, {0x0803, "D0 00"}, {0x0801, "D0 FE"},
};

std::string NearExpected(const NearCase& c, int line) {
  return std::string(c.result) == "out" ? Error("[T.ASM:" + std::to_string(line) + "] NEAR jump out of range")
                                        : c.result;
}

TEST(Resolution, NearJumpRangeAtBothEnds) {
  for (const NearCase& c : kNearCases) {
    Captured run = Resolve({{"main", kBlockCode, {0xD0, 0}}}, [&] { AddNearJump("main", 1, c.target, 4); },
                           "LAYOUT $0801: main ENDL", "main");
    EXPECT_EQ(run.out, NearExpected(c, 4)) << "target " << c.target;
  }
}

// The same range for a near reference to a block placed at the target.
TEST(Resolution, NearFixupRangeAtBothEnds) {
  for (const NearCase& c : kNearCases) {
    if (c.target <= 0x0802 && c.target >= 0x0801) continue;  // would overlap main
    char layout[80];
    if (c.target >= 0x0803) {
      snprintf(layout, sizeof layout, "LAYOUT $0801: main $%04X: far ENDL", c.target);
    } else {
      snprintf(layout, sizeof layout, "LAYOUT $%04X: far $0801: main ENDL", c.target);
    }
    Captured run = Resolve({{"main", kBlockCode, {0xD0, 0}}, {"far", kBlockCode, {0x60}}},
                           [] { AddFixup("main", "main", "far", 1, kFixupNear, 0, 6); }, layout, "main");
    EXPECT_EQ(run.out, NearExpected(c, 6)) << layout;
  }
}

TEST(Resolution, UndefinedNames) {
  struct Case {
    const char* name;
    const char* target;
    const char* message;
  } cases[] = {
      {"nosuch", "main", "[T.ASM:3] The label \"nosuch\" is not defined"},
      {"nosuch", "sound", "[T.ASM:3] The label \"nosuch\" is not defined"},
      {"~aaaa", "main", "[T.ASM:3] Reference to undefined temp label"},
  };
  for (const Case& c : cases) {
    Captured run = Resolve({{"main", kBlockCode, {0x20, 0, 0}}, {"sound", kBlockCode, {0x60}}},
                           [&] { AddFixup("main", c.target, c.name, 1, kFixupWord, 0, 3); },
                           "LAYOUT $0801: main sound ENDL", "main");
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.out, Error(c.message)) << c.name;
  }
}

// Inserted MAIN, LOOP, DRAW, INIT, SOUND, the table walks MAIN, LOOP, SOUND,
// INIT, DRAW: the last reference in the source is the first reported.
TEST(Resolution, FirstFaultInWalkOrder) {
  Captured run = Resolve({{"main", kBlockCode, std::vector<uint8_t>(10, 0)}},
                         [] {
                           AddLabel("main", "MAIN", 0);
                           AddLabel("main", "LOOP", 0);
                           int line = 1;
                           for (const char* name : {"MAIN", "LOOP", "DRAW", "INIT", "SOUND"}) {
                             AddFixup("main", "main", name, static_cast<uint16_t>(2 * line - 2), kFixupWord, 0,
                                      line);
                             ++line;
                           }
                           AddNearJump("main", 9, 0xC000, 9);
                         },
                         "LAYOUT $0801: main ENDL", "main");
  EXPECT_EQ(run.out, Error("[T.ASM:5] The label \"SOUND\" is not defined"));
}

TEST(Resolution, NearJumpsComeAfterAllFixupsInTheirOwnOrder) {
  Captured run = Resolve({{"main", kBlockCode, {0xD0, 0, 0xD0, 0, 0x4C, 0, 0}}},
                         [] {
                           AddNearJump("main", 1, 0xC000, 2);
                           AddNearJump("main", 3, 0xD000, 3);
                           AddFixup("main", "main", "gone", 5, kFixupWord, 0, 4);
                         },
                         "LAYOUT $0801: main ENDL", "main");
  EXPECT_EQ(run.out, Error("[T.ASM:4] The label \"gone\" is not defined"));
  run = Resolve({{"main", kBlockCode, {0xD0, 0, 0xD0, 0}}},
                [] {
                  AddNearJump("main", 1, 0x0801, 2);
                  AddNearJump("main", 3, 0xD000, 3);
                  AddNearJump("main", 3, 0xC000, 7);
                },
                "LAYOUT $0801: main ENDL", "main");
  EXPECT_EQ(run.out, Error("[T.ASM:3] NEAR jump out of range"));
}

}  // namespace
}  // namespace keldra::testing
