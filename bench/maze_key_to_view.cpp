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

namespace {

using namespace c64;
using namespace maze_bench;

constexpr uint64_t kBudget = 20'000'000;

std::string FrameView(const DisplayedFrame& frame) {
  std::string view;
  for (const FrameRow& row : frame.rows) view.append(row.codes.begin(), row.codes.end());
  for (const FrameRow& row : frame.rows) {
    for (const uint8_t colour : row.colours) view += static_cast<char>(colour & 0x0F);
  }
  return view;
}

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
    plain->keys.assign(1, static_cast<uint8_t>(key));
    plain->nextKey = 0;
    if (!UntilIdle(*plain)) return result;
    after.push_back(ViewOf(plain->cpu.memory));
  }

  auto live = Started(prg, start, true);
  if (!live) return result;
  size_t key = 0;             // the key whose view the frames show or are coming to
  uint64_t keyFrame = 0;      // the frame in which it came into the buffer
  bool waiting = false;       // its view not displayed yet
  auto onFrame = [&](const DisplayedFrame& frame) {
    const std::string view = FrameView(frame);
    ++result.frames;
    if (waiting && view == after[key]) {
      ++result.latencies[frame.number - keyFrame];
      ++result.answered;
      waiting = false;
      return;
    }
    if (view != after[key] && (key == 0 || view != after[key - 1])) ++result.mixed;
  };
  uint32_t seed = 12345;
  for (size_t i = 0; i < walk.size(); ++i) {
    for (int frame = 0; waiting && frame < 10; ++frame) {  // the view shown, frame by frame
      C64Limits next;
      next.cpu.maxCycles = (live->cpu.cycles / kCyclesPerFrame + 1) * kCyclesPerFrame + 1;
      RunC64Frames(*live, next, onFrame);
    }
    if (waiting) return result;  // the view never came: the counts stop here
    seed = seed * 1103515245 + 12345;
    C64Limits pause;  // then up to three frames more before the next key
    pause.cpu.maxCycles = live->cpu.cycles + (seed >> 8) % (3 * kCyclesPerFrame);
    RunC64Frames(*live, pause, onFrame);
    key = i + 1;
    ++result.keys;
    waiting = after[key] != after[key - 1];  // a refused step shows nothing new
    keyFrame = live->cpu.cycles / kCyclesPerFrame;
    live->cpu.memory[kKeyBuffer] = static_cast<uint8_t>(walk[i]);
    live->cpu.memory[kKeyCount] = 1;
    C64Limits idle;
    idle.stopWhenKeysExhausted = true;
    idle.cpu.maxCycles = live->cpu.cycles + kBudget;
    if (RunC64Frames(*live, idle, onFrame).reason != C64StopReason::kKeysExhausted) return result;
  }
  C64Limits settle;
  settle.cpu.maxCycles = live->cpu.cycles + 4 * kCyclesPerFrame;
  RunC64Frames(*live, settle, onFrame);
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
