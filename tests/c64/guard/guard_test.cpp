// The guard: which RAM counts as the system's, and a program's writes caught with their PC.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "c64/system/run.h"

namespace c64 {
namespace {

struct AreaCase {
  uint16_t address;
  GuardMode mode;
  uint8_t port;       // $01
  const char* area;   // nullptr: free to the program
};

const AreaCase kAreaCases[] = {
  // Left to programs whatever the mode.
  {0x0000, GuardMode::kSystem, 0x37, nullptr},  // processor port
  {0x0001, GuardMode::kSystem, 0x37, nullptr},
  {0x0002, GuardMode::kSystem, 0x37, nullptr},  // unused
  {0x0006, GuardMode::kSystem, 0x37, nullptr},  // the conversion vectors end here
  {0x00FB, GuardMode::kSystem, 0x37, nullptr},
  {0x00FE, GuardMode::kSystem, 0x37, nullptr},
  {0x0100, GuardMode::kSystem, 0x37, nullptr},  // the stack
  {0x02A7, GuardMode::kSystem, 0x37, nullptr},
  {0x02FF, GuardMode::kSystem, 0x37, nullptr},
  {0x0300, GuardMode::kSystem, 0x37, nullptr},  // BASIC's vectors
  {0x0310, GuardMode::kSystem, 0x37, nullptr},  // USR
  {0x0314, GuardMode::kSystem, 0x37, nullptr},  // IRQ
  {0x0318, GuardMode::kSystem, 0x37, nullptr},  // NMI
  {0x0333, GuardMode::kSystem, 0x37, nullptr},
  {0x033C, GuardMode::kSystem, 0x37, nullptr},  // cassette buffer
  {0x03FF, GuardMode::kSystem, 0x37, nullptr},
  {0x0400, GuardMode::kSystem, 0x37, nullptr},  // the screen
  // The KERNAL's, in either mode.
  {0x0090, GuardMode::kKernal, 0x37, "KERNAL's zero page"},
  {0x00A0, GuardMode::kKernal, 0x37, "jiffy clock"},
  {0x00A2, GuardMode::kSystem, 0x37, "jiffy clock"},
  {0x00C6, GuardMode::kKernal, 0x37, "keyboard buffer count"},
  {0x00FA, GuardMode::kKernal, 0x37, "KERNAL's zero page"},
  {0x0259, GuardMode::kKernal, 0x37, "KERNAL's file tables"},
  {0x0277, GuardMode::kKernal, 0x37, "keyboard buffer"},
  {0x0280, GuardMode::kKernal, 0x37, "keyboard buffer"},
  {0x02A6, GuardMode::kKernal, 0x37, "KERNAL's work area"},
  // BASIC's, only when asked for.
  {0x0007, GuardMode::kSystem, 0x37, "BASIC's zero page"},
  {0x0007, GuardMode::kKernal, 0x37, nullptr},
  {0x008F, GuardMode::kSystem, 0x37, "BASIC's zero page"},
  {0x00FF, GuardMode::kSystem, 0x37, "BASIC's zero page"},
  {0x0200, GuardMode::kSystem, 0x37, "BASIC's input buffer"},
  {0x0258, GuardMode::kKernal, 0x37, nullptr},
  {0x030C, GuardMode::kSystem, 0x37, "BASIC's SYS registers"},
  // A ROM banked out gives its RAM to the program.
  {0x002B, GuardMode::kSystem, 0x36, nullptr},  // BASIC out, KERNAL in
  {0x00C6, GuardMode::kSystem, 0x36, "keyboard buffer count"},
  {0x00C6, GuardMode::kSystem, 0x35, nullptr},  // both out
  // Off is off.
  {0x00C6, GuardMode::kOff, 0x37, nullptr},
};

TEST(Guard, ProtectsTheSystemsRamAndLeavesTheRest) {
  for (const AreaCase& c : kAreaCases) {
    const char* area = GuardedArea(c.mode, c.address, c.port);
    EXPECT_EQ(std::string(area ? area : "free"), std::string(c.area ? c.area : "free"))
        << "$" << std::hex << c.address << " mode " << static_cast<int>(c.mode) << " $01=" << int{c.port};
  }
}

// $C000 LDA #1 / STA $FB / STA $C6 / LDX #2 / $C007 STA $A0,X / DEX / BPL $C007 / STA $2B /
//       STA $0314 / INC $0281 / RTS
const std::vector<uint8_t> kWriter = {0xA9, 0x01, 0x85, 0xFB, 0x85, 0xC6, 0xA2, 0x02, 0x95, 0xA0, 0xCA,
                                      0x10, 0xFB, 0x85, 0x2B, 0x8D, 0x14, 0x03, 0xEE, 0x81, 0x02, 0x60};

TEST(Guard, CatchesEachWriteWithItsAddressAndPc) {
  auto m = std::make_unique<Machine>();
  PrepareC64(*m);
  std::copy(kWriter.begin(), kWriter.end(), m->cpu.memory.begin() + 0xC000);
  StartAt(*m, 0xC000);
  m->guard = GuardMode::kSystem;
  EXPECT_EQ(DescribeC64Stop(*m, RunC64(*m, C64Limits{})), "returned to BASIC");
  EXPECT_EQ(DescribeGuardHits(m->guardHits),
            "guard: $C004 wrote $00C6 (keyboard buffer count), 1 time\n"
            "guard: $C008 wrote $00A2 (jiffy clock), 1 time\n"
            "guard: $C008 wrote $00A1 (jiffy clock), 1 time\n"
            "guard: $C008 wrote $00A0 (jiffy clock), 1 time\n"
            "guard: $C00D wrote $002B (BASIC's zero page), 1 time\n"
            "guard: $C012 wrote $0281 (KERNAL's work area), 1 time\n");
  EXPECT_EQ(m->cpu.memory[0x0281], 1) << "the write still happens";
}

TEST(Guard, CountsRepeatedWritesOnceAPlaceAndLeavesTheSystemsOwnAlone) {
  // $C000 LDX #5 / $C002 STX $C6 / DEX / BNE $C002 / CLI / $C008 LDA $A2 / CMP #3 / BNE $C008 / RTS:
  // five writes by one instruction, then three jiffies that the service counts itself.
  auto m = std::make_unique<Machine>();
  PrepareC64(*m);
  const std::vector<uint8_t> code = {0xA2, 0x05, 0x86, 0xC6, 0xCA, 0xD0, 0xFB, 0x58,
                                     0xA5, 0xA2, 0xC9, 0x03, 0xD0, 0xFA, 0x60};
  std::copy(code.begin(), code.end(), m->cpu.memory.begin() + 0xC000);
  StartAt(*m, 0xC000);
  StartSystemInterrupt(*m);
  m->guard = GuardMode::kKernal;
  EXPECT_EQ(DescribeC64Stop(*m, RunC64(*m, C64Limits{})), "returned to BASIC");
  EXPECT_EQ(DescribeGuardHits(m->guardHits), "guard: $C002 wrote $00C6 (keyboard buffer count), 5 times\n");
}

}  // namespace
}  // namespace c64
