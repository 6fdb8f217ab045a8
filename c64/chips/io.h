// The C64's I/O chips as far as programs time themselves by them: the VIC-II's raster and
// raster interrupt, and CIA 1's timer A with its interrupt.
#pragma once

#include <array>
#include <cstdint>

#include "c64/chips/display.h"
#include "c64/chips/timing.h"
#include "c64/cpu/cpu.h"

namespace c64 {

/// Timer A's latch as the C64 sets it at power-on on a PAL machine: an underflow every
/// $4025 + 1 = 16,422 cycles of the 985,248 Hz clock, 60 a second.
inline constexpr uint16_t kJiffyLatch = 0x4025;

/// The VIC-II's raster registers: the beam's line follows the cycle count, the compare line
/// is what the program wrote to $D012 and bit 7 of $D011.
struct VicRaster {
  uint16_t compareLine = 0;
  uint8_t latched = 0;               ///< $D019 bits 0-3: 0 raster, 1-3 collisions and pen
  uint8_t enabled = 0;               ///< $D01A bits 0-3
  uint64_t nextMatch = UINT64_MAX;   ///< cycle at which the beam next starts the compare line
};

/// CIA 1's timer A and interrupt control: the counter is worked out from the cycle count.
struct CiaTimer {
  uint16_t latch = 0xFFFF;
  bool running = false;
  bool oneShot = false;
  uint16_t stoppedValue = 0xFFFF;    ///< the counter while stopped
  uint64_t since = 0;                ///< while running: the cycle at which it held `startValue`
  uint16_t startValue = 0;
  uint64_t nextUnderflow = UINT64_MAX;
  uint8_t flags = 0;                 ///< interrupt sources that have fired ($DC0D bits 0-4)
  uint8_t mask = 0;                  ///< sources that raise IRQ
};

/// The chips' state, kept in the machine so that a copy of a machine carries it along.
struct C64Io {
  VicRaster vic;
  CiaTimer cia;
  std::array<uint8_t, 8> keysDown{};  ///< for each column of the keyboard, its rows held down
                                     ///< by the system's typing of scripted keys
  std::array<uint8_t, 8> playerKeys{};  ///< the same for the keys a player holds down (a
                                        ///< window's keyboard); the matrix shows both
  Display display;                   ///< the frames the VIC shows, while switched on
  uint64_t nextEvent = UINT64_MAX;   ///< the earlier of the two; nothing changes before it
};

/// The raster line the beam is on at `cycle` (0-311).
uint16_t RasterLine(uint64_t cycle);

/// Whether the processor port at $01 shows I/O at $D000-$DFFF.
bool IoVisible(const Memory& memory);

/// Whether it shows the character ROM there instead (CHAREN, bit 2, clear and not all RAM).
bool CharacterRomVisible(const Memory& memory);

/// Latches what has happened up to `now`: the raster reaching the compare line, timer A
/// underflowing (and reloading, or stopping in one-shot mode).
void AdvanceIo(C64Io& io, uint64_t now);

/// Whether a chip holds the IRQ line low: an enabled source has fired and is unacknowledged.
inline bool IrqAsserted(const C64Io& io) {
  return (io.vic.latched & io.vic.enabled & 0x0F) != 0 || (io.cia.flags & io.cia.mask & 0x1F) != 0;
}

/// A read of the VIC ($D000-$D3FF) or CIA 1 ($DC00-$DCFF) register at `address` at cycle `now`,
/// with the side effects of reading ($DC0D clears what it reports).
uint8_t ReadIo(C64Io& io, Memory& memory, uint16_t address, uint64_t now);

/// A write there; registers the runner does not model keep the value as RAM does.
void WriteIo(C64Io& io, Memory& memory, uint16_t address, uint8_t value, uint64_t now);

/// The chips as after a reset: no interrupt enabled, timer A stopped, the compare line 0.
void ResetIo(C64Io& io, uint64_t now);

/// Starts timer A as the C64 leaves it after power-on: latch kJiffyLatch, running
/// continuously, its interrupt enabled.
void StartJiffyTimer(C64Io& io, Memory& memory, uint64_t now);

}  // namespace c64
