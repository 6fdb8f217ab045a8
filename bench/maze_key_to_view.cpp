// The maze game's answer to a key as a player sees it. With the system interrupt running, each
// key of a walk goes into the keyboard buffer once the view before it is displayed and up to
// three frames later (a moment that drifts against the frames); the displayed-frame
// model gives the first frame that shows the complete new view, screen codes and colours cell
// for cell. Prints how many frames that took (counted from the frame the key came in), their
// distribution, mean and worst, and how many displayed frames were neither the view before the
// key nor the one after it. The views are those of the same keys handed out one by one.
//
//   maze_key_to_view GAME.PRG room|corridors [--start KEYS]
//
// room walks twice round the built-in maze's room, corridors from the start of corridors.map to
// its exit; --start gives the keys that lead from the game's start to its first view (a space at
// the title, one at the level's name: "  ", the default).
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/maze_game.h"
#include "c64/system/run_frames.h"
#include "tests/maze/harness/drift.h"
#include "tests/maze/harness/game.h"
#include "tests/maze/harness/views.h"

namespace {

using namespace c64;
using namespace maze_bench;
using maze_harness::ViewOf;

constexpr uint64_t kBudget = 20'000'000;

struct Result {
  std::map<uint64_t, int> latencies;  // frames: keys
  int keys = 0, answered = 0, mixed = 0, frames = 0;
};

Result Measure(const std::string& prg, const std::string& start, const std::string& walk) {
  Result result;
  // The views the keys lead to, each key handed out on its own.
  auto plain = Started(prg, start, false);
  if (!plain) return result;
  std::vector<std::string> after{ViewOf(plain->cpu.memory)};
  for (const char key : walk) {
    maze_harness::HandOutKey(*plain, static_cast<uint8_t>(key));
    if (!UntilIdle(*plain)) return result;
    after.push_back(ViewOf(plain->cpu.memory));
  }

  auto live = Started(prg, start, true);
  if (!live) return result;
  size_t key = 0;             // the key whose view the frames show or are coming to
  uint64_t keyFrame = 0;      // the frame in which it came into the buffer
  bool waiting = false;       // its view not displayed yet
  auto onFrame = [&](const DisplayedFrame& frame) {
    const std::string view = ViewOf(frame);
    ++result.frames;
    if (waiting && view == after[key]) {
      ++result.latencies[frame.number - keyFrame];
      ++result.answered;
      waiting = false;
      return;
    }
    if (view != after[key] && (key == 0 || view != after[key - 1])) ++result.mixed;
  };
  maze_harness::KeyDrift drift;
  for (size_t i = 0; i < walk.size(); ++i) {
    for (int frame = 0; waiting && frame < 10; ++frame) {  // the view shown, frame by frame
      C64Limits next;
      next.cpu.maxCycles = (live->cpu.cycles / kCyclesPerFrame + 1) * kCyclesPerFrame + 1;
      RunC64Frames(*live, next, onFrame);
    }
    if (waiting) return result;  // the view never came: the counts stop here
    maze_harness::RunFramesFor(*live, drift.NextPause(), onFrame);  // then up to three frames more before the next key
    key = i + 1;
    ++result.keys;
    waiting = after[key] != after[key - 1];  // a refused step shows nothing new
    keyFrame = live->cpu.cycles / kCyclesPerFrame;
    maze_harness::PutKeyInBuffer(*live, static_cast<uint8_t>(walk[i]));
    const C64Limits idle = maze_harness::IdleLimits(*live, kBudget);
    if (RunC64Frames(*live, idle, onFrame).reason != C64StopReason::kKeysExhausted) return result;
  }
  maze_harness::RunFramesFor(*live, maze_harness::kSettleCycles, onFrame);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::string start = "  ";
  if (argc == 5 && std::strcmp(argv[3], "--start") == 0) start = argv[4];
  const std::string walk = argc >= 3 ? WalkKeys(argv[2]) : "";
  if ((argc != 3 && argc != 5) || walk.empty() || (argc == 5 && std::strcmp(argv[3], "--start") != 0)) {
    std::fputs("usage: maze_key_to_view GAME.PRG room|corridors [--start KEYS]\n", stderr);
    return 1;
  }
  const Result r = Measure(argv[1], start, walk);
  if (r.answered == 0) {
    std::fprintf(stderr, "maze_key_to_view: no key was answered\n");
    return 1;
  }
  uint64_t sum = 0, worst = 0;
  std::string spread;
  for (const auto& [frames, count] : r.latencies) {
    sum += frames * static_cast<uint64_t>(count);
    worst = frames;
    spread += " " + std::to_string(frames) + ":" + std::to_string(count);
  }
  std::printf("%s walk: %d keys, %d new views; key to view in frames: mean %.2f, worst %llu (frames:keys%s)\n",
              argv[2], r.keys, r.answered, static_cast<double>(sum) / r.answered, static_cast<unsigned long long>(worst),
              spread.c_str());
  std::printf("%s walk: %d frames displayed, %d neither the view before the key nor the one after it\n", argv[2],
              r.frames, r.mixed);
  return 0;
}
