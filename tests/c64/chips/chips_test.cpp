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

}  // namespace
}  // namespace c64
