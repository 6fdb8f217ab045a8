// The keys a player holds down (a window's keyboard) in runs: the system's scan types them into
// the keyboard buffer as the KERNAL's does, after the scripted keys, with the modifiers and the
// repeat of a held key; a program reading the matrix itself sees them with interrupts off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "c64/chips/keyboard.h"
#include "c64/system/run_frames.h"
#include "tests/c64/system/system_rig.h"

namespace c64 {
namespace {

constexpr uint16_t kLogCount = 0xC0FF;
constexpr uint16_t kLog = 0xC100;

// Logs every key GETIN hands out: $C000 JSR GETIN / BEQ $C000 / LDX count / STA log,X /
// INC count / JMP $C000.
const std::vector<uint8_t> kKeyLogger = {0x20, 0xE4, 0xFF, 0xF0, 0xFB, 0xAE, 0xFF, 0xC0,
                                         0x9D, 0x00, 0xC1, 0xEE, 0xFF, 0xC0, 0x4C, 0x00, 0xC0};

// The keys held in each frame: the matrix codes, by frame number.
using Holding = std::function<std::vector<uint8_t>(uint64_t frame)>;

class PlayerKeysTest : public testing::Test {
 protected:
  void Start(const std::vector<uint8_t>& code) {
    StartCode(*m, code);
    StartSystemInterrupt(*m);
    m->playerTyping = true;
  }
  // Runs `frames` frames, holding before each the keys `holding` names for it.
  C64Stop Play(uint64_t frames, const Holding& holding) {
    Hold(holding(0));
    return RunC64Frames(*m, C64Limits{{frames * kCyclesPerFrame, std::nullopt, true}, false},
                        [&](const DisplayedFrame& frame) { Hold(holding(frame.number + 1)); });
  }
  void Hold(const std::vector<uint8_t>& codes) {
    m->io.playerKeys.fill(0);
    for (const uint8_t code : codes) m->io.playerKeys[code / 8] |= static_cast<uint8_t>(1 << code % 8);
  }
  std::vector<uint8_t> Logged() const {
    const Memory& memory = m->cpu.memory;
    return {memory.begin() + kLog, memory.begin() + kLog + memory[kLogCount]};
  }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
};

// A key held between two frames, nothing held otherwise.
Holding Between(uint64_t first, uint64_t last, std::vector<uint8_t> codes) {
  return [=](uint64_t frame) { return frame >= first && frame <= last ? codes : std::vector<uint8_t>{}; };
}

TEST_F(PlayerKeysTest, ALetterHeldTypesOnceAndAgainWhenPressedAgain) {
  Start(kKeyLogger);
  Play(60, [](uint64_t frame) {
    const bool down = (frame >= 2 && frame < 40) || (frame >= 42 && frame < 45);
    return down ? std::vector<uint8_t>{10} : std::vector<uint8_t>{};
  });
  EXPECT_EQ(Logged(), (std::vector<uint8_t>{'A', 'A'})) << "38 frames held: letters do not repeat";
  EXPECT_EQ(m->cpu.memory[0x00CB], kNoKey);
}

// The cursor keys, INST/DEL and SPACE repeat: again 20 scans after they went down (the delay
// of 16, then the count of 4), then every 4 scans.
TEST_F(PlayerKeysTest, ACursorKeyHeldRepeatsAfterADelay) {
  Start(kKeyLogger);
  uint64_t scans = 0;
  uint8_t before = 0;
  Play(80, [&](uint64_t frame) {
    if (frame == 2) before = m->cpu.memory[kJiffyClock + 2];
    if (frame == 70) scans = static_cast<uint8_t>(m->cpu.memory[kJiffyClock + 2] - before);
    return frame >= 2 && frame < 70 ? std::vector<uint8_t>{7} : std::vector<uint8_t>{};
  });
  ASSERT_GT(scans, 60u) << "the jiffies the key was held";
  const size_t expected = 1 + (scans - 1 - 20) / 4 + 1;
  EXPECT_EQ(Logged(), std::vector<uint8_t>(expected, 17)) << scans << " scans";
}

TEST_F(PlayerKeysTest, TheRepeatFlagsMakeEveryKeyOrNoneRepeat) {
  Start(kKeyLogger);
  m->cpu.memory[0x028A] = 0x80;
  Play(40, Between(2, 30, {10}));
  EXPECT_GT(Logged().size(), 1u) << "A repeats";
  m = std::make_unique<Machine>();
  Start(kKeyLogger);
  m->cpu.memory[0x028A] = 0x40;
  Play(40, Between(2, 30, {7}));
  EXPECT_EQ(Logged(), std::vector<uint8_t>{17}) << "CRSR down does not";
}

TEST_F(PlayerKeysTest, ShiftControlAndCommodoreChangeWhatIsTyped) {
  Start(kKeyLogger);
  Play(40, [](uint64_t frame) -> std::vector<uint8_t> {
    if (frame >= 2 && frame < 5) return {kLeftShift, 10};       // SHIFT A
    if (frame >= 7 && frame < 10) return {kRightShift, 7};      // CRSR up
    if (frame >= 12 && frame < 15) return {kControlKey, 56};    // CTRL 1: black
    if (frame >= 17 && frame < 20) return {kCommodoreKey, 59};  // C= 2: brown
    if (frame >= 22 && frame < 25) return {kLeftShift};         // SHIFT alone: nothing
    return {};
  });
  EXPECT_EQ(Logged(), (std::vector<uint8_t>{0xC1, 145, 144, 149}));
}

TEST_F(PlayerKeysTest, TheHighestKeyIsTheKeyDownAndTheModifiersAreItsFlags) {
  Start({0x4C, 0x00, 0xC0});  // JMP $C000: nothing takes the keys
  Play(5, Between(1, 5, {kLeftShift, kControlKey, 10, 62}));  // SHIFT, CTRL, A, Q
  EXPECT_EQ(m->cpu.memory[0x00CB], 62) << "Q";
  EXPECT_EQ(m->cpu.memory[0x028D], kShiftHeld | kControlHeld);
  EXPECT_EQ(m->cpu.memory[kKeyCount], 1);
  EXPECT_EQ(m->cpu.memory[kKeyBuffer], 17) << "CTRL Q";
}

TEST_F(PlayerKeysTest, TheScriptedKeysAreTypedFirst) {
  Start(kKeyLogger);
  m->keys = {'X', 'Y'};
  Play(20, Between(0, 20, {10}));  // A held from the start
  EXPECT_EQ(Logged(), (std::vector<uint8_t>{'X', 'Y', 'A'}));
}

TEST_F(PlayerKeysTest, AFullBufferLosesTheKey) {
  Start({0x4C, 0x00, 0xC0});
  m->cpu.memory[kKeyBufferSize] = 1;
  Play(12, [](uint64_t frame) -> std::vector<uint8_t> {
    if (frame >= 1 && frame < 4) return {10};
    if (frame >= 6 && frame < 9) return {62};
    return {};
  });
  EXPECT_EQ(m->cpu.memory[kKeyCount], 1);
  EXPECT_EQ(m->cpu.memory[kKeyBuffer], 'A');
}

TEST_F(PlayerKeysTest, WithoutAPlayerTheHeldKeysOnlyReachTheMatrix) {
  Start(kKeyLogger);
  m->playerTyping = false;
  Play(20, Between(2, 10, {10}));
  EXPECT_TRUE(Logged().empty());
}

// With interrupts off nothing scans, but a program reading the matrix sees the player's key:
// SEI, then wait until column 7 row 4 (SPACE) reads 0, as the raster example does.
TEST_F(PlayerKeysTest, AProgramReadingTheMatrixWithInterruptsOffSeesTheKey) {
  Start({0x78, 0xA9, 0x7F, 0x8D, 0x00, 0xDC, 0xAD, 0x01, 0xDC, 0x29, 0x10, 0xD0, 0xF9, 0x60});
  const C64Stop stop = Play(100, Between(30, 31, {60}));
  EXPECT_EQ(DescribeC64Stop(*m, stop), "returned to BASIC");
  EXPECT_GE(m->cpu.cycles, 30 * kCyclesPerFrame);
  EXPECT_LT(m->cpu.cycles, 31 * kCyclesPerFrame);
}

}  // namespace
}  // namespace c64
