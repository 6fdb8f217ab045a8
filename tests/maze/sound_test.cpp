// The game's sounds on the kit's SID, with the system interrupt running as on a C64: a step
// ticks (voice 2, gone in a few hundredths of a second), a refused step thuds (voice 1, noise),
// an exit plays C, E and G rising (voice 3), its later notes from the interrupt while the exit
// screen waits; none of them holds up what the game shows next.
#include <gtest/gtest.h>

#include <string>

#include "c64/system/run.h"
#include "tests/maze/harness/game.h"
#include "tests/maze/harness/walks.h"
#include "tests/maze/screens.h"

namespace maze_test {
namespace {

using c64::Machine;

constexpr uint64_t kMillisecond = 985;  // cycles, near enough

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(maze_harness::StartGame(m_, MAZE_CORRIDORS_PRG, true), "");
    RunFor(3'000'000);  // the title, with the floor marks worked out
    Press("  ");        // the level's name, then the first view
  }
  void RunFor(uint64_t cycles) {
    c64::C64Limits limits;
    limits.cpu.maxCycles = m_.cpu.cycles + cycles;
    c64::RunC64(m_, limits);
    c64::AdvanceSid(m_.sid, m_.cpu.cycles);
  }
  // Each key into the keyboard buffer, then a tenth of a second for the game to answer.
  void Press(const std::string& keys) {
    for (const char key : keys) {
      maze_harness::PutKeyInBuffer(m_, static_cast<uint8_t>(key));
      RunFor(100 * kMillisecond);
    }
  }
  const c64::SidEnvelope& Envelope(int voice) const { return m_.sid.envelopes[static_cast<size_t>(voice)]; }
  Machine m_;
};

TEST_F(SoundTest, AStepTicksAndTheTickIsShort) {
  EXPECT_EQ(Envelope(1).level, 0);
  maze_harness::PutKeyInBuffer(m_, 'I');
  RunFor(5 * kMillisecond);  // the key is taken at once; the tick starts before the view is drawn
  EXPECT_TRUE(Envelope(1).gate);
  EXPECT_GT(Envelope(1).level, 0) << "voice 2 sounds";
  EXPECT_EQ(m_.sid.oscillators[1].control & 0xF0, 0x40) << "a pulse";
  RunFor(60 * kMillisecond);
  EXPECT_EQ(Envelope(1).level, 0) << "gone";
  EXPECT_EQ(Envelope(0).level, 0) << "no thud";
}

TEST_F(SoundTest, ARefusedStepThuds) {
  Press("K");  // back to the start's low edge: taken
  EXPECT_EQ(Envelope(0).level, 0);
  maze_harness::PutKeyInBuffer(m_, 'K');  // into the block behind
  RunFor(5 * kMillisecond);
  EXPECT_GT(Envelope(0).level, 0) << "voice 1 sounds";
  EXPECT_EQ(m_.sid.oscillators[0].control & 0xF0, 0x80) << "noise";
  EXPECT_EQ(m_.cpu.memory[0xD020] & 0x0F, 2) << "and the border flashes red";
}

TEST_F(SoundTest, AnExitPlaysThreeRisingNotesWhileItsScreenShows) {
  Press(maze_harness::kCorridorsToLastCorridor + maze_harness::Repeat('I', 46));
  maze_harness::PutKeyInBuffer(m_, 'I');  // onto the exit
  uint16_t notes[3] = {};
  for (int i = 0; i < 3; ++i) {
    RunFor(i == 0 ? 60 * kMillisecond : 133 * kMillisecond);  // a note every 8 jiffies
    notes[i] = m_.sid.oscillators[2].frequency;
    EXPECT_GT(Envelope(2).level, 0) << "note " << i;
  }
  EXPECT_EQ(notes[0], 0x22CE) << "C5, 523 Hz";
  EXPECT_EQ(notes[1], 0x2BDA) << "E5, 659 Hz";
  EXPECT_EQ(notes[2], 0x3426) << "G5, 784 Hz";
  EXPECT_EQ(m_.sid.oscillators[2].control & 0xF0, 0x10) << "a triangle";
  RunFor(1500 * kMillisecond);
  EXPECT_EQ(Envelope(2).level, 0) << "the last note dies away";
}

}  // namespace
}  // namespace maze_test
