// The C64's chips read and written directly: the raster registers, the screen the VIC shows,
// CIA 1's timer A and its interrupt register, the keyboard matrix.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "c64/chips/io.h"
#include "c64/chips/keyboard.h"

namespace c64 {
namespace {

// --- The raster -----------------------------------------------------------------------

struct RasterCase {
  uint64_t cycle;
  uint16_t line;
};

// 63 cycles a line, 312 lines a frame (PAL).
const RasterCase kRasterCases[] = {
  {0, 0}, {62, 0}, {63, 1}, {255 * 63, 255}, {256 * 63, 256}, {311 * 63 + 62, 311},
  {312 * 63, 0}, {19656 * 50 + 100 * 63, 100},
};

TEST(Raster, D012AndBit7OfD011FollowTheCycleCount) {
  for (const RasterCase& c : kRasterCases) {
    C64Io io;
    auto memory = std::make_unique<Memory>();
    (*memory)[0xD011] = 0x1B;
    const uint8_t low = ReadIo(io, *memory, 0xD012, c.cycle);
    const uint8_t control = ReadIo(io, *memory, 0xD011, c.cycle);
    EXPECT_EQ(low | (control & 0x80) << 1, c.line) << "cycle " << c.cycle;
    EXPECT_EQ(control & 0x7F, 0x1B) << "cycle " << c.cycle;
    EXPECT_EQ(ReadIo(io, *memory, 0xD052, c.cycle), low) << "the registers repeat every 64 bytes";
  }
}

// --- The screen the VIC shows ---------------------------------------------------------

struct ScreenCase {
  uint8_t dd00, d018;
  uint16_t screen;
};

TEST(VisibleScreen, FollowsTheVicBankAndScreenBits) {
  const ScreenCase cases[] = {{0x97, 0x15, 0x0400}, {0x97, 0x25, 0x0800}, {0x96, 0x15, 0x4400},
                              {0x94, 0xF0, 0xFC00}, {0x00, 0x00, 0xC000}};
  for (const ScreenCase& c : cases) {
    auto memory = std::make_unique<Memory>();
    (*memory)[0xDD00] = c.dd00;
    (*memory)[0xD018] = c.d018;
    EXPECT_EQ(VisibleScreen(*memory), c.screen) << std::hex << int(c.dd00) << " " << int(c.d018);
  }
}

// --- The keyboard matrix -------------------------------------------------------------

struct MatrixCase {
  uint8_t petscii;
  int code;  // column * 8 + row; -1: no key types it
  bool shift;
};

const MatrixCase kMatrixCases[] = {
  {'A', 10, false}, {13, 1, false}, {' ', 60, false}, {'Q', 62, false}, {3, 63, false},
  {145, 7, true},   // CRSR up: SHIFT and CRSR down
  {157, 2, true},   // CRSR left
  {'!', 56, true},  {'?', 55, true}, {'\\', 48, false}, {136, 3, false}, {140, 3, true},
  {0xC1, -1, false},  // a shifted letter
  {200, -1, false},
};

TEST(Keyboard, EachKeySitsAtItsPlaceInTheMatrix) {
  for (const MatrixCase& c : kMatrixCases) {
    const std::optional<MatrixKey> key = MatrixKeyOf(c.petscii);
    EXPECT_EQ(key ? key->code : -1, c.code) << "PETSCII " << int{c.petscii};
    if (key) {
      EXPECT_EQ(key->shift, c.shift) << "PETSCII " << int{c.petscii};
    }
  }
}

// Every code a key types alone or with SHIFT is read back from the matrix as that code: the
// system's scan and the key scripts share one layout.
TEST(Keyboard, EveryKeyTypesTheCodeThatFindsIt) {
  int found = 0;
  for (int petscii = 0; petscii < 256; ++petscii) {
    const std::optional<MatrixKey> key = MatrixKeyOf(static_cast<uint8_t>(petscii));
    if (!key) continue;
    ++found;
    EXPECT_EQ(PetsciiOfKey(key->code, key->shift ? kShiftHeld : 0), petscii) << "matrix code " << int{key->code};
  }
  EXPECT_EQ(found, 82) << "the codes of the layout's table, each found";
}

struct TypedCase {
  uint8_t code;
  uint8_t modifiers;
  uint8_t petscii;  // 0: nothing typed
};

const TypedCase kTypedCases[] = {
  {10, kShiftHeld, 0xC1},     // SHIFT A: the letter's graphic character
  {62, kShiftHeld, 0xD1},     // SHIFT Q
  {60, kShiftHeld, 160},      // SHIFT SPACE
  {1, kShiftHeld, 141},       // SHIFT RETURN
  {63, 0, 3},                 // RUN/STOP
  {63, kShiftHeld, 131},      // SHIFT RUN/STOP
  {7, kShiftHeld, 145},       // CRSR up
  {2, kShiftHeld, 157},       // CRSR left
  {4, kShiftHeld, 137},       // F2
  {10, kControlHeld, 1},      // CTRL A
  {29, kControlHeld | kShiftHeld, 8},  // CTRL counts before SHIFT: CTRL H
  {56, kControlHeld, 144},    // CTRL 1: black
  {59, kControlHeld, 5},      // CTRL 2: white
  {32, kControlHeld, 18},     // CTRL 9: reverse on
  {35, kControlHeld, 146},    // CTRL 0: reverse off
  {56, kCommodoreHeld, 129},  // C= 1: orange
  {27, kCommodoreHeld, 155},  // C= 8: light grey
  {10, kCommodoreHeld, 0},    // C= A: a graphic character, left out
  {1, kControlHeld, 13},      // CTRL and C= leave the other keys as they are
  {60, kCommodoreHeld, ' '},
  {35, kShiftHeld, 0},        // SHIFT 0 types nothing here
  {40, kShiftHeld, 0},        // SHIFT +: a graphic character, left out
  {kLeftShift, 0, 0},         // the modifiers alone type nothing
  {kControlKey, 0, 0},
  {kCommodoreKey, 0, 0},
  {kRightShift, kShiftHeld, 0},
  {64, 0, 0},                 // no key
};

TEST(Keyboard, ModifiersChangeWhatAKeyTypesAsOnAC64) {
  for (const TypedCase& c : kTypedCases) {
    EXPECT_EQ(PetsciiOfKey(c.code, c.modifiers), c.petscii) << "code " << int{c.code} << " modifiers " << int{c.modifiers};
  }
}

// --- CIA 1's timer A and its interrupt register -----------------------------------------

TEST(CiaTimer, CountsDownReloadsAndReportsTheUnderflowOnce) {
  C64Io io;
  auto memory = std::make_unique<Memory>();
  WriteIo(io, *memory, 0xDC04, 100, 0);   // latch 100
  WriteIo(io, *memory, 0xDC05, 0, 0);
  WriteIo(io, *memory, 0xDC0E, 0x11, 0);  // force load, start, continuous
  EXPECT_EQ(ReadIo(io, *memory, 0xDC04, 40), 60);
  EXPECT_EQ(ReadIo(io, *memory, 0xDC0D, 100), 0x00) << "not yet: the counter is 0";
  EXPECT_EQ(ReadIo(io, *memory, 0xDC04, 101), 100) << "reloaded at the underflow";
  EXPECT_EQ(ReadIo(io, *memory, 0xDC0D, 101), 0x01) << "timer A, no interrupt enabled";
  EXPECT_EQ(ReadIo(io, *memory, 0xDC0D, 102), 0x00) << "reading cleared it";
  WriteIo(io, *memory, 0xDC0D, 0x81, 102);
  EXPECT_FALSE(IrqAsserted(io));
  AdvanceIo(io, 202);
  EXPECT_TRUE(IrqAsserted(io)) << "the second underflow, 101 cycles later";
  EXPECT_EQ(ReadIo(io, *memory, 0xDC0D, 203), 0x81);
  EXPECT_FALSE(IrqAsserted(io));
  WriteIo(io, *memory, 0xDC0E, 0x00, 250);  // stop
  EXPECT_EQ(ReadIo(io, *memory, 0xDC04, 1000), ReadIo(io, *memory, 0xDC04, 250));
}

TEST(CiaTimer, OneShotStopsAfterItsUnderflow) {
  C64Io io;
  auto memory = std::make_unique<Memory>();
  WriteIo(io, *memory, 0xDC04, 10, 0);
  WriteIo(io, *memory, 0xDC05, 0, 0);
  WriteIo(io, *memory, 0xDC0E, 0x19, 0);  // force load, start, one-shot
  AdvanceIo(io, 1000);
  EXPECT_EQ(ReadIo(io, *memory, 0xDC0E, 1000) & 0x01, 0) << "stopped";
  EXPECT_EQ(ReadIo(io, *memory, 0xDC0D, 1000), 0x01) << "one underflow";
  EXPECT_EQ(ReadIo(io, *memory, 0xDC04, 1000), 10) << "holding the latch";
}

TEST(CiaTimer, PortBReadsNoKeyDown) {
  C64Io io;
  auto memory = std::make_unique<Memory>();
  EXPECT_EQ(ReadIo(io, *memory, 0xDC01, 0), 0xFF) << "every column selected, none held";
}

TEST(CiaTimer, PortBReadsThePlayersKeysWithTheTypedOnes) {
  C64Io io;
  auto memory = std::make_unique<Memory>();
  io.keysDown[1] = 0x04;    // A, typed by the system
  io.playerKeys[7] = 0x10;  // SPACE, held by a player
  (*memory)[0xDC00] = 0x7F;
  EXPECT_EQ(ReadIo(io, *memory, 0xDC01, 0), 0xEF) << "column 7: SPACE";
  (*memory)[0xDC00] = 0xFD;
  EXPECT_EQ(ReadIo(io, *memory, 0xDC01, 0), 0xFB) << "column 1: A";
  (*memory)[0xDC00] = 0x00;
  EXPECT_EQ(ReadIo(io, *memory, 0xDC01, 0), 0xEB) << "both";
}

}  // namespace
}  // namespace c64
