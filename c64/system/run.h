// A run of the C64 with the kit's own system: the KERNAL traps and the interrupt code stand in
// for the ROM's routines at their addresses while the CPU steps through the program.
#pragma once

#include <bitset>
#include <string>

#include "c64/debug/labels.h"
#include "c64/machine/machine.h"

namespace c64 {

/// Why a C64 run ended: a stop of the CPU itself or one of the harness's own.
enum class C64StopReason : uint8_t {
  kCpu,               ///< see C64Stop::cpu.reason
  kReturned,          ///< the program returned from its SYS (or jumped to BASIC's READY)
  kKeysExhausted,     ///< GETIN was called with no scripted key left
  kUnemulatedKernal,  ///< a KERNAL jump-table routine other than GETIN and CHROUT was called
  kBreakPoint,        ///< PC reached one of C64Limits::breakPoints
};

/// Addresses to stop at, one bit each.
using BreakPoints = std::bitset<0x10000>;

/// The end of a C64 run. `cpu.pc` is PC at that moment for every reason; `cpu.reason`
/// tells the CPU's own stop and means something only when `reason` is kCpu.
struct C64Stop {
  C64StopReason reason;
  Stop cpu;
};

/// Conditions that end a C64 run.
struct C64Limits {
  RunLimits cpu{UINT64_MAX, std::nullopt, true};  ///< BRK stops: the KERNAL's BRK handler is absent
  bool stopWhenKeysExhausted = false;             ///< stop at a GETIN with no key left
  const BreakPoints* breakPoints = nullptr;       ///< stop before the instruction at any of these
};

/// Runs with the KERNAL traps until a limit, a CPU stop or a harness stop applies. The traps
/// act only while $01 banks the ROM they stand for in (KERNAL: bit 1; BASIC: bits 0 and 1).
/// GETIN returns the next key in A (0 when none is left), N and Z from A, C clear: the next
/// scripted key, or with typed keys the first in the keyboard buffer. CHROUT appends A to
/// the output log and clears C. RDTIM, SETTIM, UDTIM and SCNKEY read, set and count the
/// jiffy clock and scan the keyboard as the service does. Each costs the 6 cycles of its RTS. An interrupt
/// request is taken before the next instruction while I is clear; a jump to itself ends the
/// run only when no interrupt could come. At a break point or the stop address the run ends
/// before anything else happens there: no interrupt is taken, no trap runs. Every step
/// (instruction, trap, interrupt) goes into the machine's trace. While the display is on
/// (StartDisplay on `machine.io.display`), the frames the VIC shows are made as the beam goes:
/// at the end of the run everything the beam did up to its last cycle is in them.
C64Stop RunC64(Machine& machine, const C64Limits& limits);

/// A one-line English description of a stop, e.g. "undefined opcode $02 at $0812", with
/// the address named by its label when `labels` has one ("at $0812 (main:loop+3)").
std::string DescribeC64Stop(const Machine& machine, const C64Stop& stop, const Labels& labels = Labels{});

}  // namespace c64
