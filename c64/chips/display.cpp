// The VIC-II's displayed frames, worked out at the cycles where the picture is decided.
//
// A text row is read once, on its bad line, and kept for its eight lines; a line's border and
// background are the registers' values when the beam crosses the middle of the picture. So
// the picture only needs looking at when a row is fetched, when a colour register is about to
// change (the lines up to then keep the old colour) and when a frame ends; between those the
// model costs nothing.
#include "c64/chips/display.h"

namespace c64 {
namespace {

constexpr uint16_t kColourRam = 0xD800;
constexpr uint16_t kControl1 = 0xD011;  // bit 4: the screen is shown
constexpr uint16_t kMemoryPointers = 0xD018;
constexpr uint16_t kBorder = 0xD020;
constexpr uint16_t kBackground = 0xD021;
constexpr uint16_t kCia2PortA = 0xDD00;  // bits 0-1: the VIC's bank, inverted

uint64_t FrameStartOf(uint64_t cycle) { return cycle / kCyclesPerFrame * kCyclesPerFrame; }

uint64_t RowFetch(const DisplayedFrame& frame, int row) {
  return frame.startCycle + (kFirstTextLine + 8 * static_cast<uint64_t>(row)) * kCyclesPerLine + kRowFetchCycle;
}

uint64_t LineColourCycle(const DisplayedFrame& frame, uint16_t line) {
  return frame.startCycle + line * kCyclesPerLine + kLineColourCycle;
}

uint64_t NextEvent(const Display& d) {
  return d.nextRow < kTextRows ? RowFetch(d.building, d.nextRow) : d.building.startCycle + kCyclesPerFrame;
}

void BeginFrame(Display& d, uint64_t startCycle) {
  d.building.startCycle = startCycle;
  d.building.number = startCycle / kCyclesPerFrame;
  d.nextRow = 0;
  d.nextLine = 0;
  d.nextEvent = NextEvent(d);
}

// The colours of the lines whose middle the beam crossed before `until`, from the registers now.
void TakeLineColours(Display& d, const Memory& memory, uint64_t until) {
  const uint8_t border = memory[kBorder] & 0x0F;
  const uint8_t background = memory[kBackground] & 0x0F;
  while (d.nextLine < kLinesPerFrame && LineColourCycle(d.building, d.nextLine) < until) {
    d.building.border[d.nextLine] = border;
    d.building.background[d.nextLine] = background;
    ++d.nextLine;
  }
}

// The row as the VIC reads it now: the screen and character set that $DD00 and $D018 choose.
void FetchRow(FrameRow& row, const Memory& memory, int index) {
  const uint16_t bank = VicBank(memory);
  const auto offset = static_cast<uint16_t>(((memory[kMemoryPointers] >> 1) & 0x07) * 0x0800);
  row.screen = VisibleScreen(memory);
  row.characters = static_cast<uint16_t>(bank + offset);
  row.characterRom = (bank == 0x0000 || bank == 0x8000) && (offset == 0x1000 || offset == 0x1800);
  row.screenOn = (memory[kControl1] & 0x10) != 0;
  const int first = index * kTextColumns;
  for (int column = 0; column < kTextColumns; ++column) {
    row.codes[column] = memory[static_cast<uint16_t>(row.screen + first + column)];
    row.colours[column] = memory[kColourRam + first + column] & 0x0F;
  }
  if (row.characterRom) return;
  for (int column = 0; column < kTextColumns; ++column) {
    const auto shape = static_cast<uint16_t>(row.characters + row.codes[column] * 8);
    for (int k = 0; k < 8; ++k) row.shapes[column * 8 + k] = memory[static_cast<uint16_t>(shape + k)];
  }
}

}  // namespace

uint16_t VicBank(const Memory& memory) { return static_cast<uint16_t>((3 - (memory[kCia2PortA] & 0x03)) * 0x4000); }

uint16_t VisibleScreen(const Memory& memory) {
  return static_cast<uint16_t>(VicBank(memory) + (memory[kMemoryPointers] >> 4) * 0x0400);
}

void StartDisplay(Display& display, const Memory& memory, uint64_t now) {
  display = Display{};
  display.on = true;
  BeginFrame(display, FrameStartOf(now));
  AdvanceDisplay(display, memory, now);
}

void AdvanceDisplay(Display& display, const Memory& memory, uint64_t until) {
  if (!display.on) return;
  while (display.nextEvent < until) {
    TakeLineColours(display, memory, display.nextEvent);
    if (display.nextRow < kTextRows) {
      FetchRow(display.building.rows[display.nextRow], memory, display.nextRow);
      ++display.nextRow;
      display.nextEvent = NextEvent(display);
      continue;
    }
    display.last = display.building;
    ++display.completed;
    BeginFrame(display, display.building.startCycle + kCyclesPerFrame);
  }
  TakeLineColours(display, memory, until);
}

DisplayedFrame FinishedFrame(const Display& display, const Memory& memory, uint64_t now) {
  Display finishing = display;
  if (!finishing.on) StartDisplay(finishing, memory, now);
  AdvanceDisplay(finishing, memory, finishing.building.startCycle + kCyclesPerFrame + 1);
  return finishing.last;
}

}  // namespace c64
