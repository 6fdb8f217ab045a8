// What the VIC-II puts on the screen, frame by frame: each text row as it fetched it on the row's
// bad line, and the border and background colour of every raster line as the beam drew it.
#pragma once

#include <array>
#include <cstdint>

#include "c64/chips/timing.h"
#include "c64/cpu/cpu.h"

namespace c64 {

inline constexpr int kTextColumns = 40;
inline constexpr int kTextRows = 25;

/// The bad line of text row 0 at the default vertical scroll ($D011 bits 0-2 = 3): row r is
/// fetched on line kFirstTextLine + 8 * r and drawn on it and the seven lines after.
inline constexpr uint16_t kFirstTextLine = 0x33;

/// The raster lines a picture of a frame shows, about what a PAL television shows: 36 above
/// the text area's 200 and 36 below them.
inline constexpr int kFirstShownLine = kFirstTextLine - 36;
inline constexpr int kShownLines = kTextRows * 8 + 2 * 36;

/// The cycle of a bad line at which the VIC reads the row's first screen code and colour: a
/// write by an instruction that ends by then is in the row; the row keeps what it read for
/// its eight lines.
inline constexpr uint64_t kRowFetchCycle = 14;

/// The cycle of a line at which the beam crosses the middle of the visible picture: the line
/// is drawn in the border and background colours in effect then (a change earlier in the line
/// shows on it, a later one on the next line).
inline constexpr uint64_t kLineColourCycle = 36;

/// One text row as the VIC read it on its bad line.
struct FrameRow {
  std::array<uint8_t, kTextColumns> codes{};    ///< screen codes
  std::array<uint8_t, kTextColumns> colours{};  ///< colour RAM, low nybble
  uint16_t screen = 0x0400;      ///< where the codes came from ($DD00's bank, $D018's screen)
  uint16_t characters = 0x1000;  ///< where the VIC reads character shapes (bank included)
  bool characterRom = true;      ///< the VIC sees its character ROM there ($1000-$1FFF of banks 0, 2)
  bool screenOn = true;          ///< $D011 bit 4: off, the row is drawn in the border colour
  /// For characters in RAM: the eight bytes of each cell's character, as they were when the
  /// row was fetched (cell c at 8 * c). Unused where the VIC sees its character ROM.
  std::array<uint8_t, kTextColumns * 8> shapes{};
};

/// One PAL frame as it was displayed: 312 lines from the cycle it began.
struct DisplayedFrame {
  uint64_t number = 0;      ///< frames since the run's start: startCycle / kCyclesPerFrame
  uint64_t startCycle = 0;  ///< the cycle at which the beam began line 0
  std::array<uint8_t, kLinesPerFrame> border{};      ///< $D020 of each raster line, low nybble
  std::array<uint8_t, kLinesPerFrame> background{};  ///< $D021 of each raster line, low nybble
  std::array<FrameRow, kTextRows> rows{};
};

/// The beam's picture while a run lasts; everything is worked out at the cycles where it
/// matters (a row's fetch, a colour write, a frame's end), nothing ticks.
struct Display {
  bool on = false;             ///< frames are made only while on
  DisplayedFrame building;     ///< the frame the beam is drawing
  DisplayedFrame last;         ///< the last complete frame (valid once `completed` > 0)
  uint64_t completed = 0;      ///< frames completed since the display was switched on
  int nextRow = 0;             ///< the next row of `building` to fetch
  uint16_t nextLine = 0;       ///< the next line of `building` whose colours are taken
  uint64_t nextEvent = UINT64_MAX;  ///< the next row fetch or frame end; UINT64_MAX while off
};

/// The 16 KB bank the VIC sees, from the bank bits of $DD00 as last written: $0000, $4000,
/// $8000 or $C000.
uint16_t VicBank(const Memory& memory);

/// The address of the screen the VIC shows, from the bank bits of $DD00 and the screen
/// bits of $D018 as last written (flat RAM keeps what the program stored there).
uint16_t VisibleScreen(const Memory& memory);

/// Switches the frames on at cycle `now`: the frame the beam is in becomes the one being
/// drawn, with what it drew before `now` taken from memory as it is.
void StartDisplay(Display& display, const Memory& memory, uint64_t now);

/// Does what the beam did before cycle `until`: fetches the rows and takes the colours of the
/// lines it reached, and completes the frames it finished. Call it before an instruction with
/// the cycle at which that instruction ends, so that its writes count only from then on.
void AdvanceDisplay(Display& display, const Memory& memory, uint64_t until);

/// The frame being drawn as it would be finished from memory as it is at `now`: the rows and
/// lines the beam has not reached yet taken from memory and registers now. For a run that
/// ends before its first frame is complete.
DisplayedFrame FinishedFrame(const Display& display, const Memory& memory, uint64_t now);

}  // namespace c64
