// The C64 system's routines: the addresses where programs call them, and their names.
#pragma once

#include <cstdint>

namespace c64 {

/// KERNAL entry points that the harness emulates or watches, and that the trace names.
constexpr uint16_t kChrout = 0xFFD2;          ///< CHROUT: output the character in A
constexpr uint16_t kGetin = 0xFFE4;           ///< GETIN: A = next key, 0 when none waits
constexpr uint16_t kScnkey = 0xFF9F;          ///< SCNKEY: scan the keyboard (typed keys)
constexpr uint16_t kSettim = 0xFFDB;          ///< SETTIM: jiffy clock := Y (high), X, A (low)
constexpr uint16_t kRdtim = 0xFFDE;           ///< RDTIM: Y (high), X, A (low) := jiffy clock
constexpr uint16_t kUdtim = 0xFFEA;           ///< UDTIM: count the jiffy clock on
constexpr uint16_t kKernalTableStart = 0xFF81;  ///< first entry of the KERNAL jump table
constexpr uint16_t kKernalTableEnd = 0xFFF5;    ///< one past the last entry (PLOT, $FFF0)
/// Where the program lands when it returns from its SYS: BASIC's warm start ("READY.").
constexpr uint16_t kBasicReady = 0xA474;

/// The KERNAL's interrupt code that the harness stands in for, at the addresses programs
/// know: the entry the ROM's $FFFE vector leads to, which saves A, X and Y and goes on
/// through ($0314), or ($0316) for BRK; the system's service there ($0314's value at start);
/// and the two ends that restore Y, X and A and return from the interrupt.
constexpr uint16_t kIrqEntry = 0xFF48;
constexpr uint16_t kIrqService = 0xEA31;
constexpr uint16_t kIrqReturn = 0xEA81;
constexpr uint16_t kNmiReturn = 0xFEBC;

/// The name of the KERNAL jump-table entry at `address` ("GETIN" at $FFE4); nullptr when
/// no entry starts there.
const char* KernalEntryName(uint16_t address);

/// The name of the KERNAL jump-table entry at `address`, of the interrupt code programs
/// jump into ("IRQ service" at $EA31), or "READY" for BASIC's warm start at $A474; nullptr
/// for any other address.
const char* SystemRoutineName(uint16_t address);

}  // namespace c64
