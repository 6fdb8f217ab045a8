// Walks as the player sees them: the system interrupt running, each key put into the keyboard
// buffer as its scan would put it, at a moment that drifts against the frames, and every frame
// the VIC displays kept (the displayed-frame model). Each displayed frame must be a whole view,
// cell for cell in screen codes and colours: the one the game showed before the key, or the
// one after it. The views are those of the same keys handed out one by one without the
// interrupt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "c64/chips/io.h"
#include "c64/system/run_frames.h"
#include "tests/maze/screens.h"

namespace maze_test {
namespace {

using c64::DisplayedFrame;
using c64::Machine;

constexpr uint64_t kBudget = 20'000'000;  // start-up, or a key, that takes longer is stuck

std::string Keys(char key, int n) { return std::string(static_cast<size_t>(n), key); }

struct Walk {
  const char* name;
  const char* prg;
  std::string keys;  // from the title on
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

// The screen codes and colours of a whole view: the visible screen and colour RAM.
std::string ViewOf(const c64::Memory& m) {
  const uint16_t screen = c64::VisibleScreen(m);
  std::string view(m.begin() + screen, m.begin() + screen + 1000);
  for (int i = 0; i < 1000; ++i) view += static_cast<char>(m[0xD800 + i] & 0x0F);
  return view;
}

std::string ViewOf(const DisplayedFrame& frame) {
  std::string view;
  for (const c64::FrameRow& row : frame.rows) view.append(row.codes.begin(), row.codes.end());
  for (const c64::FrameRow& row : frame.rows) {
    for (const uint8_t colour : row.colours) view += static_cast<char>(colour & 0x0F);
  }
  return view;
}

std::unique_ptr<Machine> Started(const char* prg) {
  auto m = std::make_unique<Machine>();
  c64::PrepareC64(*m);
  if (!c64::LoadPrgFile(m->cpu.memory, prg).ok) return nullptr;
  const c64::SysResult sys = c64::FindSysAddress(m->cpu.memory);
  if (!sys.ok) return nullptr;
  c64::StartAt(*m, sys.address);
  return m;
}

// The views after the start and after each key, the keys handed out one by one; a key that
// leaves the view as it was (a refused step) adds none.
std::vector<std::string> Views(const Walk& walk) {
  std::vector<std::string> views;
  auto m = Started(walk.prg);
  if (!m) return views;
  c64::C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  for (size_t i = 0; i <= walk.keys.size(); ++i) {
    if (i > 0) m->keys.assign(1, static_cast<uint8_t>(walk.keys[i - 1]));
    m->nextKey = 0;
    limits.cpu.maxCycles = m->cpu.cycles + kBudget;
    if (c64::RunC64(*m, limits).reason != c64::C64StopReason::kKeysExhausted) return {};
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
  auto live = Started(walk.prg);
  ASSERT_TRUE(live) << walk.prg;
  c64::StartSystemInterrupt(*live);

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
  c64::C64Limits idle;  // until the game waits with the buffer empty
  idle.stopWhenKeysExhausted = true;
  uint32_t seed = 12345;
  for (size_t i = 0; i <= walk.keys.size(); ++i) {
    if (i > 0) {
      live->cpu.memory[c64::kKeyBuffer] = static_cast<uint8_t>(walk.keys[i - 1]);
      live->cpu.memory[c64::kKeyCount] = 1;
    }
    idle.cpu.maxCycles = live->cpu.cycles + kBudget;
    const c64::C64Stop stop = c64::RunC64Frames(*live, idle, onFrame);
    ASSERT_EQ(stop.reason, c64::C64StopReason::kKeysExhausted) << "key " << i << ": " << c64::DescribeC64Stop(*live, stop);
    // The next key comes up to three frames later, at a moment that drifts against them.
    seed = seed * 1103515245 + 12345;
    c64::C64Limits wait;
    wait.cpu.maxCycles = live->cpu.cycles + (seed >> 8) % (3 * c64::kCyclesPerFrame);
    c64::RunC64Frames(*live, wait, onFrame);
  }
  c64::C64Limits settle;  // the last view on the screen for a while
  settle.cpu.maxCycles = live->cpu.cycles + 4 * c64::kCyclesPerFrame;
  c64::RunC64Frames(*live, settle, onFrame);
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
Walk RoundTheRoom() {
  const std::string turn6 = "JJJ\x9D\x9DJ", run15 = "IIIIIIIIII\x91\x91\x91II";
  const std::string lap = turn6 + run15 + turn6 + run15 + turn6 + run15 + "III" + turn6 + run15 + "III";
  return {"RoundTheRoom", MAZE_PRG, "  " + lap + lap};
}

Walk ToTheExit() {
  const std::string walk = Keys('I', 20) + Keys('L', 6) + Keys('I', 24) + Keys('J', 6) + Keys('I', 24) +
                           Keys('J', 6) + Keys('I', 18) + Keys('L', 6) + Keys('I', 18) + Keys('L', 6) + Keys('I', 47);
  return {"ToTheExit", MAZE_CORRIDORS_PRG, "  " + walk + " "};
}

INSTANTIATE_TEST_SUITE_P(Walks, DisplayedWalk, ::testing::Values(RoundTheRoom(), ToTheExit()),
                         [](const ::testing::TestParamInfo<Walk>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace maze_test
