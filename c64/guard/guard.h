// The guard: writes by the program into RAM that the C64's own system keeps for itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "c64/debug/labels.h"

namespace c64 {

/// What the guard protects.
enum class GuardMode : uint8_t {
  kOff,
  kKernal,  ///< the KERNAL's work areas, which its interrupt and routines use all the time
  kSystem,  ///< those and BASIC's, which a program that returns to BASIC must leave alone
};

/// One instruction's writes to one protected address.
struct GuardHit {
  uint16_t address = 0;
  uint16_t pc = 0;      ///< the writing instruction
  uint64_t count = 0;   ///< how often it wrote there
  const char* area = nullptr;  ///< GuardedArea's name for the address
};

/// The name of the protected area holding `address` under `mode`, or nullptr when the
/// program may write there. The KERNAL's areas count while $01 banks the KERNAL in, BASIC's
/// while it banks BASIC in: with a ROM banked out its RAM belongs to the program.
const char* GuardedArea(GuardMode mode, uint16_t address, uint8_t processorPort);

/// Counts a write, adding a hit for a new pair of address and PC (hits stay in the order
/// first seen).
void RecordGuardHit(std::vector<GuardHit>& hits, uint16_t address, uint16_t pc, const char* area);

/// One line per hit: "guard: $0812 wrote $00C6 (keyboard buffer count), 3 times", the
/// writing instruction named by its label when `labels` has one ("$0812 (main:loop+3)").
std::string DescribeGuardHits(const std::vector<GuardHit>& hits, const Labels& labels = Labels{});

}  // namespace c64
