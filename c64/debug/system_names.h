// The names of the C64 system's routines at the addresses where programs call them.
#pragma once

#include <cstdint>

namespace c64 {

/// The name of the KERNAL jump-table entry at `address` ("GETIN" at $FFE4); nullptr when
/// no entry starts there.
const char* KernalEntryName(uint16_t address);

/// The name of the KERNAL jump-table entry at `address`, of the interrupt code programs
/// jump into ("IRQ service" at $EA31), or "READY" for BASIC's warm start at $A474; nullptr
/// for any other address.
const char* SystemRoutineName(uint16_t address);

}  // namespace c64
