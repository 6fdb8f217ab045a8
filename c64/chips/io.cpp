// The VIC-II's raster and CIA 1's timer A, worked out from the cycle count.
//
// Nothing here ticks. The beam's line is the cycle count divided by 63, modulo 312, and the
// timer's counter is its start value less the cycles since; AdvanceIo only needs to run when
// the next event (the beam starting the compare line, the timer underflowing) is due, which
// the run loop learns from `nextEvent`.
#include "c64/chips/io.h"

#include <algorithm>

namespace c64 {
namespace {

constexpr uint16_t kVicBase = 0xD000;
constexpr uint16_t kCiaBase = 0xDC00;

// VIC registers, by their offset in the 64-byte block that repeats through $D000-$D3FF.
constexpr uint8_t kControl1 = 0x11;  // bit 7: raster line bit 8
constexpr uint8_t kRaster = 0x12;
constexpr uint8_t kIrqLatch = 0x19;
constexpr uint8_t kIrqEnable = 0x1A;
constexpr uint8_t kBorder = 0x20;
constexpr uint8_t kBackground = 0x21;
constexpr uint8_t kFirstUnusedVic = 0x2F;  // $D02F-$D03F read $FF

// CIA registers, by their offset in the 16-byte block that repeats through $DC00-$DCFF.
constexpr uint8_t kPortA = 0x00;  // keyboard columns to read, a 0 bit selecting
constexpr uint8_t kPortB = 0x01;  // keyboard rows of the selected columns, a 0 bit held down
constexpr uint8_t kTimerALow = 0x04;
constexpr uint8_t kTimerAHigh = 0x05;
constexpr uint8_t kIcr = 0x0D;
constexpr uint8_t kControlA = 0x0E;

constexpr uint8_t kCraStart = 0x01;
constexpr uint8_t kCraOneShot = 0x08;
constexpr uint8_t kCraForceLoad = 0x10;

// The first cycle after `after` at which the beam starts `line`.
uint64_t NextLineStart(uint64_t after, uint16_t line) {
  if (line >= kLinesPerFrame) return UINT64_MAX;
  uint64_t start = after / kCyclesPerFrame * kCyclesPerFrame + line * kCyclesPerLine;
  if (start <= after) start += kCyclesPerFrame;
  return start;
}

void Reschedule(C64Io& io) { io.nextEvent = std::min(io.vic.nextMatch, io.cia.nextUnderflow); }

uint16_t TimerValue(const CiaTimer& t, uint64_t now) {
  if (!t.running) return t.stoppedValue;
  return static_cast<uint16_t>(t.startValue - (now - t.since));
}

// Starts the timer counting down from `value` at `now`, or leaves it stopped holding it.
void SetTimer(CiaTimer& t, uint16_t value, bool running, uint64_t now) {
  t.running = running;
  t.stoppedValue = value;
  t.since = now;
  t.startValue = value;
  t.nextUnderflow = running ? now + value + 1 : UINT64_MAX;
}

void AdvanceTimer(CiaTimer& t, uint64_t now) {
  while (t.running && t.nextUnderflow <= now) {
    t.flags |= 0x01;
    SetTimer(t, t.latch, !t.oneShot, t.nextUnderflow);
  }
}

uint8_t ReadVic(C64Io& io, const Memory& memory, uint8_t reg, uint64_t now) {
  const uint16_t line = RasterLine(now);
  switch (reg) {
    case kControl1: return static_cast<uint8_t>((memory[kVicBase + reg] & 0x7F) | (line >> 8) << 7);
    case kRaster: return static_cast<uint8_t>(line);
    case kIrqLatch: return static_cast<uint8_t>(io.vic.latched | 0x70 | ((io.vic.latched & io.vic.enabled) ? 0x80 : 0));
    case kIrqEnable: return static_cast<uint8_t>(io.vic.enabled | 0xF0);
    default: return reg >= kFirstUnusedVic ? 0xFF : memory[kVicBase + reg];
  }
}

void WriteVic(C64Io& io, Memory& memory, uint8_t reg, uint8_t value, uint64_t now) {
  // The lines the beam drew before this write keep the colours they had.
  if (reg == kBorder || reg == kBackground) AdvanceDisplay(io.display, memory, now);
  switch (reg) {
    case kControl1: io.vic.compareLine = static_cast<uint16_t>((io.vic.compareLine & 0xFF) | (value & 0x80) << 1); break;
    case kRaster: io.vic.compareLine = static_cast<uint16_t>((io.vic.compareLine & 0x100) | value); break;
    case kIrqLatch: io.vic.latched = static_cast<uint8_t>(io.vic.latched & ~value & 0x0F); return;
    case kIrqEnable: io.vic.enabled = value & 0x0F; return;
    default: break;
  }
  if (reg == kControl1 || reg == kRaster) io.vic.nextMatch = NextLineStart(now, io.vic.compareLine);
  if (reg != kRaster) memory[kVicBase + reg] = value;
}

uint8_t KeyboardRows(const C64Io& io, uint8_t columns) {
  uint8_t rows = 0xFF;
  for (int column = 0; column < 8; ++column) {
    const auto down = static_cast<uint8_t>(io.keysDown[column] | io.playerKeys[column]);
    if ((columns & (1 << column)) == 0) rows = static_cast<uint8_t>(rows & ~down);
  }
  return rows;
}

uint8_t ReadCia(C64Io& io, const Memory& memory, uint8_t reg, uint64_t now) {
  CiaTimer& t = io.cia;
  switch (reg) {
    case kPortB: return KeyboardRows(io, memory[kCiaBase + kPortA]);
    case kTimerALow: return static_cast<uint8_t>(TimerValue(t, now));
    case kTimerAHigh: return static_cast<uint8_t>(TimerValue(t, now) >> 8);
    case kIcr: {
      const uint8_t value = static_cast<uint8_t>(t.flags | ((t.flags & t.mask) ? 0x80 : 0));
      t.flags = 0;
      return value;
    }
    case kControlA:
      return static_cast<uint8_t>((memory[kCiaBase + reg] & ~(kCraStart | kCraOneShot | kCraForceLoad)) |
                                  (t.running ? kCraStart : 0) | (t.oneShot ? kCraOneShot : 0));
    default: return memory[kCiaBase + reg];
  }
}

void WriteCia(CiaTimer& t, Memory& memory, uint8_t reg, uint8_t value, uint64_t now) {
  switch (reg) {
    case kTimerALow: t.latch = static_cast<uint16_t>((t.latch & 0xFF00) | value); return;
    case kTimerAHigh:
      t.latch = static_cast<uint16_t>((t.latch & 0x00FF) | value << 8);
      if (!t.running) SetTimer(t, t.latch, false, now);  // a stopped timer loads the latch
      return;
    case kIcr:
      t.mask = (value & 0x80) ? (t.mask | (value & 0x1F)) : (t.mask & ~value & 0x1F);
      return;
    case kControlA: {
      t.oneShot = (value & kCraOneShot) != 0;
      const uint16_t from = (value & kCraForceLoad) ? t.latch : TimerValue(t, now);
      SetTimer(t, from, (value & kCraStart) != 0, now);
      memory[kCiaBase + reg] = static_cast<uint8_t>(value & ~kCraForceLoad);
      return;
    }
    default: memory[kCiaBase + reg] = value;
  }
}

}  // namespace

uint16_t RasterLine(uint64_t cycle) { return static_cast<uint16_t>(cycle / kCyclesPerLine % kLinesPerFrame); }

bool IoVisible(const Memory& memory) {
  const uint8_t port = memory[0x0001];
  return (port & 0x04) != 0 && (port & 0x03) != 0;
}

bool CharacterRomVisible(const Memory& memory) {
  const uint8_t port = memory[0x0001];
  return (port & 0x04) == 0 && (port & 0x03) != 0;
}

void AdvanceIo(C64Io& io, uint64_t now) {
  while (io.vic.nextMatch <= now) {
    io.vic.latched |= 0x01;
    io.vic.nextMatch += kCyclesPerFrame;
  }
  AdvanceTimer(io.cia, now);
  Reschedule(io);
}

uint8_t ReadIo(C64Io& io, Memory& memory, uint16_t address, uint64_t now) {
  AdvanceIo(io, now);
  if (address >= kCiaBase && address < kCiaBase + 0x100) return ReadCia(io, memory, address & 0x0F, now);
  if (address < 0xD400) return ReadVic(io, memory, address & 0x3F, now);
  return memory[address];
}

void WriteIo(C64Io& io, Memory& memory, uint16_t address, uint8_t value, uint64_t now) {
  AdvanceIo(io, now);
  if (address >= kCiaBase && address < kCiaBase + 0x100) {
    WriteCia(io.cia, memory, address & 0x0F, value, now);
  } else if (address >= kVicBase && address < 0xD400) {
    WriteVic(io, memory, address & 0x3F, value, now);
  } else {
    memory[address] = value;
  }
  Reschedule(io);
}

void ResetIo(C64Io& io, uint64_t now) {
  io = C64Io{};
  io.vic.nextMatch = NextLineStart(now, io.vic.compareLine);
  Reschedule(io);
}

void StartJiffyTimer(C64Io& io, Memory& memory, uint64_t now) {
  WriteIo(io, memory, kCiaBase + kTimerALow, kJiffyLatch & 0xFF, now);
  WriteIo(io, memory, kCiaBase + kTimerAHigh, kJiffyLatch >> 8, now);
  WriteIo(io, memory, kCiaBase + kIcr, 0x81, now);
  WriteIo(io, memory, kCiaBase + kControlA, kCraStart | kCraForceLoad, now);
}

}  // namespace c64
