// Walks as the player sees them: the system interrupt running, each key put into the keyboard
// buffer as its scan would put it, at a moment that drifts against the frames, and every frame
// the VIC displays kept (the displayed-frame model). Each displayed frame must be a whole view,
// cell for cell in screen codes and colours: the one the game showed before the key, or the
// one after it. The views are those of the same keys handed out one by one without the
// interrupt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "c64/system/run_frames.h"
#include "tests/maze/harness/drift.h"
#include "tests/maze/harness/game.h"
#include "tests/maze/harness/views.h"
#include "tests/maze/harness/walks.h"
#include "tests/maze/screens.h"

namespace maze_test {
namespace {

using c64::DisplayedFrame;
using c64::Machine;
using maze_harness::ViewOf;

constexpr uint64_t kBudget = 20'000'000;  // start-up, or a key, that takes longer is stuck

struct Walk {
  const char* name;
  const char* prg;
  std::string keys;  // from the title on
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

std::unique_ptr<Machine> Started(const char* prg, bool interrupt) {
  auto m = std::make_unique<Machine>();
  if (!maze_harness::StartGame(*m, prg, interrupt).empty()) return nullptr;
  return m;
}

// The views after the start and after each key, the keys handed out one by one; a key that
// leaves the view as it was (a refused step) adds none.
std::vector<std::string> Views(const Walk& walk) {
  std::vector<std::string> views;
  auto m = Started(walk.prg, false);
  if (!m) return views;
  for (size_t i = 0; i <= walk.keys.size(); ++i) {
    if (i > 0) maze_harness::HandOutKey(*m, static_cast<uint8_t>(walk.keys[i - 1]));
    if (maze_harness::RunUntilIdle(*m, kBudget).reason != c64::C64StopReason::kKeysExhausted) return {};
    const std::string view = ViewOf(m->cpu.memory);
    if (views.empty() || view != views.back()) views.push_back(view);
  }
  return views;
}

class DisplayedWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(DisplayedWalk, EveryFrameIsTheViewBeforeTheKeyOrAfterIt) {
  const Walk& walk = GetParam();
  const std::vector<std::string> views = Views(walk);
  ASSERT_GT(views.size(), walk.keys.size() / 2) << walk.prg;
  auto live = Started(walk.prg, true);
  ASSERT_TRUE(live) << walk.prg;

  size_t shown = 0;  // the view the frames have reached
  bool started = false;
  int mixed = 0, frames = 0;
  std::string firstMixed;
  auto onFrame = [&](const DisplayedFrame& frame) {
    const std::string view = ViewOf(frame);
    if (!started) {  // the frames before the title are BASIC's screen being cleared
      started = view == views[0];
      if (!started) return;
    }
    ++frames;
    if (view == views[shown]) return;
    if (shown + 1 < views.size() && view == views[shown + 1]) {
      ++shown;
      return;
    }
    if (mixed++ == 0) {
      firstMixed = "frame " + std::to_string(frame.number) + ", after view " + std::to_string(shown);
      for (size_t k = shown; k < views.size() && k < shown + 2; ++k) {
        int d = 0, first = -1;
        for (size_t j = 0; j < 2000; ++j) if (view[j] != views[k][j]) { ++d; if (first < 0) first = static_cast<int>(j); }
        firstMixed += "; vs view " + std::to_string(k) + ": " + std::to_string(d) + " differ from " + std::to_string(first);
        firstMixed += " rows:";
        for (int r = 0; r < 25; ++r) {
          const bool codes = view.compare(r * 40, 40, views[k], r * 40, 40) == 0;
          const bool cols = view.compare(1000 + r * 40, 40, views[k], 1000 + r * 40, 40) == 0;
          firstMixed += codes && cols ? "=" : codes ? "c" : cols ? "s" : "x";
          if (r >= 22 && !cols) {
            for (int c = 0; c < 40; ++c) if (view[1000 + r * 40 + c] != views[k][1000 + r * 40 + c]) firstMixed += "[" + std::to_string(c) + ":" + std::to_string(int{view[1000 + r * 40 + c]}) + "/" + std::to_string(int{views[k][1000 + r * 40 + c]}) + (k > 0 ? "/" + std::to_string(int{views[k - 1][1000 + r * 40 + c]}) : "") + "]";
          }
        }
      }
      firstMixed += " start cycle " + std::to_string(frame.startCycle);
    }
  };
  maze_harness::KeyDrift drift;
  for (size_t i = 0; i <= walk.keys.size(); ++i) {
    if (i > 0) maze_harness::PutKeyInBuffer(*live, static_cast<uint8_t>(walk.keys[i - 1]));
    // Until the game waits with the buffer empty.
    const c64::C64Stop stop = c64::RunC64Frames(*live, maze_harness::IdleLimits(*live, kBudget), onFrame);
    ASSERT_EQ(stop.reason, c64::C64StopReason::kKeysExhausted) << "key " << i << ": " << c64::DescribeC64Stop(*live, stop);
    // The next key comes up to three frames later, at a moment that drifts against them.
    maze_harness::RunFramesFor(*live, drift.NextPause(), onFrame);
  }
  maze_harness::RunFramesFor(*live, maze_harness::kSettleCycles, onFrame);  // the last view on the screen for a while
  EXPECT_TRUE(started) << "the title was never displayed";
  EXPECT_EQ(shown, views.size() - 1) << "the last view was never displayed";
  EXPECT_EQ(mixed, 0) << walk.name << ": " << mixed << " of " << frames << " frames neither the view before the key "
                      << "nor the one after it; the first: " << firstMixed;
  std::printf("%s: %zu keys, %d frames displayed, %d neither the view before nor the one after\n", walk.name,
              walk.keys.size(), frames, mixed);
}

// Twice round the room of the built-in maze (132 steps, with the cursor keys too); along the
// corridors to the exit (150 steps, bumping once into the end of the first corridor) and back
// to the title.
Walk RoundTheRoom() { return {"RoundTheRoom", MAZE_PRG, "  " + maze_harness::kRoomLap + maze_harness::kRoomLap}; }

Walk ToTheExit() { return {"ToTheExit", MAZE_CORRIDORS_PRG, "  " + maze_harness::kCorridorsToExit + " "}; }

INSTANTIATE_TEST_SUITE_P(Walks, DisplayedWalk, ::testing::Values(RoundTheRoom(), ToTheExit()),
                         [](const ::testing::TestParamInfo<Walk>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace maze_test
