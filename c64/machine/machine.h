// C64 harness around the 6502 core: the machine record, .PRG loading, the BASIC SYS line,
// the state BASIC leaves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "c64/chips/io.h"
#include "c64/cpu/cpu.h"
#include "c64/debug/system_names.h"
#include "c64/debug/trace.h"
#include "c64/debug/watch.h"
#include "c64/guard/guard.h"
#include "c64/sid/sid.h"

namespace c64 {

/// Where tokenised BASIC programs start.
constexpr uint16_t kBasicStart = 0x0801;

/// The KERNAL's RAM that the service keeps.
constexpr uint16_t kJiffyClock = 0x00A0;     ///< three bytes, high first, 1/60 s since start
constexpr uint16_t kKeyCount = 0x00C6;       ///< keys waiting in the buffer
constexpr uint16_t kKeyBuffer = 0x0277;      ///< ten bytes
constexpr uint16_t kKeyBufferSize = 0x0289;  ///< the most keys the buffer takes, 10 at start

/// A C64 reduced to what tests need: the CPU with flat RAM, scripted keys, the CHROUT log,
/// the raster and the jiffy timer, the SID, the guard's record, the trace and the watch points.
struct Machine {
  Cpu cpu;
  std::vector<uint8_t> keys;    ///< PETSCII codes that GETIN returns, in order
  size_t nextKey = 0;           ///< index of the next key GETIN hands out
  std::vector<uint8_t> output;  ///< every byte passed to CHROUT, PETSCII
  C64Io io;                     ///< the VIC's raster and CIA 1's timer A
  Sid sid;                      ///< the sound chip, worked out up to the cycle it was last used at
  bool typedKeys = false;       ///< the keys are typed: the service's keyboard scan puts them
                                ///< into the keyboard buffer, and GETIN takes them from there
  bool keyHeld = false;         ///< the last scan pressed a key; the next one releases it
  bool playerTyping = false;    ///< a player holds keys in io.playerKeys: once the scripted
                                ///< keys are typed, the scan types what the matrix shows
  GuardMode guard = GuardMode::kOff;
  std::vector<GuardHit> guardHits;  ///< the guard's findings, in the order first seen
  uint16_t instructionPc = 0;   ///< the instruction running, for the guard and the watch
  TraceRing trace;              ///< the last steps, kept on every run
  WatchPoints watch;            ///< writes to report as they happen
};

/// The outcome of loading a program file.
struct LoadResult {
  bool ok = false;
  uint16_t loadAddress = 0;  ///< from the file's first two bytes
  uint32_t size = 0;         ///< bytes placed in memory after the load address
  std::string error;         ///< why loading failed, when !ok
};

/// The outcome of looking for the SYS line of a BASIC program.
struct SysResult {
  bool ok = false;
  uint16_t address = 0;  ///< the number after SYS
  std::string error;     ///< why no address was found, when !ok
};

/// Places a .PRG image (two-byte load address, then the bytes) into memory.
/// Fails when the image has no load address or would run past $FFFF.
LoadResult LoadPrg(Memory& memory, const std::vector<uint8_t>& image);

/// Reads the file at `path` and loads it as LoadPrg does; a file too long for any load
/// address is refused with its whole length in the message.
LoadResult LoadPrgFile(Memory& memory, const std::string& path);

/// Walks the BASIC lines from `basicStart` and returns the decimal address of the first line
/// whose first token is SYS ($9E), as in "10 SYS2061".
SysResult FindSysAddress(const Memory& memory, uint16_t basicStart = kBasicStart);

/// Sets up the state BASIC leaves before a SYS: a cleared light-blue-on-blue screen, the
/// VIC and CIA defaults, the processor port ($01 = $37: BASIC, KERNAL and I/O banked in, which
/// the traps need), the interrupt vectors of page 3, an empty keyboard buffer, no key down
/// and a jiffy clock at 0, and registers zero; nothing else in memory changes. The chips are reset: no
/// interrupt runs until the program or StartSystemInterrupt starts one, and the SID is silent.
void PrepareC64(Machine& machine);

/// Starts the interrupt that always runs on a C64: CIA 1's timer A, 60 times a second, into
/// the system's service (jiffy clock, keyboard scan), and from now on the keys are typed.
void StartSystemInterrupt(Machine& machine);

/// From now on the SID's output is made into samples (16-bit mono, kSidSampleRate a second),
/// at most `limit` of them kept until taken (later ones are counted in sid.samples.dropped).
void StartSound(Machine& machine, size_t limit);

/// Appends to `out` the SID's samples made since the last call (or since StartSound): the sound
/// up to the machine's cycle count. A player calls it after each stretch of the run it paces.
void TakeSound(Machine& machine, std::vector<int16_t>& out);

/// Points PC at `start` with a return address on the stack that leads to kBasicReady.
void StartAt(Machine& machine, uint16_t start);

}  // namespace c64
