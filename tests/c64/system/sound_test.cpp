// The SID in runs: programs write its registers through the bus, wait on ENV3, and the run's
// sound is taken as samples without changing a cycle of the run.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "c64/system/run.h"
#include "tests/c64/system/system_rig.h"

namespace c64 {
namespace {

// $C000 LDA #$10 / STA $D40F / LDA #$0F / STA $D418 / LDA #$80 / STA $D413 / LDA #$F0 /
//       STA $D414 / LDA #$11 / STA $D412 / $C019 LDA $D41C / CMP #$FF / BNE $C019 / RTS
// Voice 3 plays a triangle at 240 Hz with attack rate 8 (99,960 cycles to the top); the
// program waits for its envelope to get there.
const std::vector<uint8_t> kWaitForTheAttack = {
    0xA9, 0x10, 0x8D, 0x0F, 0xD4, 0xA9, 0x0F, 0x8D, 0x18, 0xD4, 0xA9, 0x80, 0x8D, 0x13, 0xD4, 0xA9,
    0xF0, 0x8D, 0x14, 0xD4, 0xA9, 0x11, 0x8D, 0x12, 0xD4, 0xAD, 0x1C, 0xD4, 0xC9, 0xFF, 0xD0, 0xF9, 0x60};
constexpr uint64_t kSetUpCycles = 5 * (2 + 4);  // the loads and stores before the loop

std::unique_ptr<Machine> Started(const std::vector<uint8_t>& code) {
  auto machine = std::make_unique<Machine>();
  StartCode(*machine, code);
  return machine;
}

C64Stop RunIt(Machine& machine) { return RunC64(machine, C64Limits{{2'000'000, std::nullopt, true}, false}); }

TEST(SidInRuns, AProgramWaitsForTheEnvelopeAtEnv3) {
  auto machine = Started(kWaitForTheAttack);
  const C64Stop stop = RunIt(*machine);
  ASSERT_EQ(stop.reason, C64StopReason::kReturned) << DescribeC64Stop(*machine, stop);
  EXPECT_NEAR(double(machine->cpu.cycles - kSetUpCycles), 99960, 20);
  EXPECT_EQ(machine->sid.modeVolume, 0x0F);
}

TEST(SidInRuns, TakingTheSoundChangesNothingInTheRun) {
  auto silent = Started(kWaitForTheAttack);
  auto heard = Started(kWaitForTheAttack);
  StartSound(*heard, 1 << 20);
  RunIt(*silent);
  RunIt(*heard);
  EXPECT_EQ(heard->cpu.cycles, silent->cpu.cycles);
  EXPECT_TRUE(heard->cpu.memory == silent->cpu.memory);
  std::vector<int16_t> samples;
  TakeSound(*heard, samples);
  EXPECT_EQ(samples.size(), heard->cpu.cycles * kSidSampleRate / kPalClockHz);
  int16_t early = 0, late = 0;  // the triangle swells with the attack
  for (size_t i = 0; i < samples.size() / 10; ++i) early = std::max<int16_t>(early, samples[i]);
  for (size_t i = samples.size() * 9 / 10; i < samples.size(); ++i) late = std::max<int16_t>(late, samples[i]);
  EXPECT_GT(late, 10000);
  EXPECT_LT(early, late / 5);
  TakeSound(*heard, samples);
  EXPECT_EQ(samples.size(), heard->cpu.cycles * kSidSampleRate / kPalClockHz) << "each sample is taken once";
}

TEST(SidInRuns, TheRegistersRepeatAndWhatIsOnlyWrittenReadsBackAsStored) {
  // $C000 LDA #$0C / STA $D5F8 (the volume, 15 mirrors up) / LDA #$41 / STA $D404 /
  //       LDA $D404 / STA $C100 / LDA $D41C / STA $C101 / LDA #$34 / STA $01 (I/O out) /
  //       LDA $D41C / STA $C102 / LDA #$37 / STA $01 / RTS
  const std::vector<uint8_t> code = {
      0xA9, 0x0C, 0x8D, 0xF8, 0xD5, 0xA9, 0x41, 0x8D, 0x04, 0xD4, 0xAD, 0x04, 0xD4, 0x8D, 0x00, 0xC1,
      0xAD, 0x1C, 0xD4, 0x8D, 0x01, 0xC1, 0xA9, 0x34, 0x85, 0x01, 0xAD, 0x1C, 0xD4, 0x8D, 0x02, 0xC1,
      0xA9, 0x37, 0x85, 0x01, 0x60};
  auto machine = Started(code);
  machine->cpu.memory[0xD41C] = 0x5A;  // what RAM holds under the I/O
  RunIt(*machine);
  const Memory& m = machine->cpu.memory;
  EXPECT_EQ(machine->sid.modeVolume, 0x0C);
  EXPECT_EQ(machine->sid.oscillators[0].control, 0x41);
  EXPECT_EQ(m[0xC100], 0x41) << "a register that is only written reads back what was stored";
  EXPECT_EQ(m[0xC101], 0x00) << "ENV3 of a silent voice 3";
  EXPECT_EQ(m[0xC102], 0x5A) << "with I/O banked out the address is RAM";
}

}  // namespace
}  // namespace c64
