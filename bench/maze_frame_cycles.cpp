// The maze game's work for a view in 6502 cycles, over every standing state of every open cell
// of a map (its exit cell aside): the player put there, a key that changes nothing pressed,
// cycles counted from the key to the game's next GETIN. With the game's labels the drawing (up
// to `present:view`, the view finished on the screen the VIC is not showing) and the showing
// (the screens swapped and colour RAM written behind the beam) are counted apart. Prints the
// mean, the slowest state and the slowest tenth.
//
//   maze_frame_cycles GAME.PRG [--map FILE] [--labels MAZE.LBL] [--start KEYS]
//
// GAME.PRG must play the map (the built-in maze without --map) as its first level; --start
// gives the keys from the game's start to its first view ("  ", the default).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/maze_game.h"
#include "c64/debug/labels.h"
#include "tests/maze/harness/game.h"
#include "voskar/maps/map_file.h"

namespace {

using namespace c64;
using namespace maze_bench;

struct Sample {
  uint64_t drawing, showing;
  int16_t x, y, sx, sy, f;
};

// The address of `name` in a keldra-labels file ("al 00166D .present:view"), 0 when absent
// or when the file does not read as one.
uint16_t LabelAddress(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const LabelsResult read = ReadLabels(text.str());
  const std::optional<uint16_t> address = read.ok ? FindLabel(read.labels, name) : std::nullopt;
  return address.value_or(0);
}

void Report(const char* what, std::vector<Sample> samples, uint64_t Sample::*field) {
  std::sort(samples.begin(), samples.end(), [&](const Sample& a, const Sample& b) { return a.*field < b.*field; });
  uint64_t sum = 0;
  for (const Sample& s : samples) sum += s.*field;
  const Sample& worst = samples.back();
  std::printf("%-9s mean %6llu cycles, slowest tenth from %6llu, slowest %6llu at cell (%d,%d) sub-square (%d,%d) "
              "heading %d\n",
              what, static_cast<unsigned long long>(sum / samples.size()),
              static_cast<unsigned long long>(samples[samples.size() * 9 / 10].*field),
              static_cast<unsigned long long>(worst.*field), worst.x, worst.y, worst.sx, worst.sy, worst.f);
}

}  // namespace

int main(int argc, char** argv) {
  std::string mapFile, labels, start = "  ";
  bool usage = argc < 2;
  for (int i = 2; i + 1 < argc && !usage; i += 2) {
    if (std::strcmp(argv[i], "--map") == 0) {
      mapFile = argv[i + 1];
    } else if (std::strcmp(argv[i], "--labels") == 0) {
      labels = argv[i + 1];
    } else if (std::strcmp(argv[i], "--start") == 0) {
      start = argv[i + 1];
    } else {
      usage = true;
    }
  }
  if (usage || argc % 2 != 0) {
    std::fputs("usage: maze_frame_cycles GAME.PRG [--map FILE] [--labels MAZE.LBL] [--start KEYS]\n", stderr);
    return 1;
  }
  voskar::maps::MazeMap map = voskar::maps::BuiltInMap();
  std::string message;
  if (!mapFile.empty() && !voskar::maps::ReadMapFile(mapFile, map, message)) {
    std::fprintf(stderr, "maze_frame_cycles: %s\n", message.c_str());
    return 1;
  }
  const uint16_t present = labels.empty() ? 0 : LabelAddress(labels, "present:view");
  if (!labels.empty() && present == 0) {
    std::fprintf(stderr, "maze_frame_cycles: no present:view in %s\n", labels.c_str());
    return 1;
  }
  auto m = Started(argv[1], start, false);
  if (!m) return 1;
  std::vector<Sample> samples;
  for (int16_t y = -16; y < 16; ++y) {
    for (int16_t x = -16; x < 16; ++x) {
      if (voskar::maps::CellAt(map, x, y) != 0 || (map.hasExit && map.exit == voskar::maps::MapCell{x, y})) continue;
      for (int16_t state = 0; state < 216; ++state) {
        const int16_t sx = state / 24 % 3, sy = state / 72, f = state % 24;
        const int16_t bytes[] = {x, y, sx, sy, f};
        for (int i = 0; i < 5; ++i) m->cpu.memory[maze_harness::kStateAddress + i] = static_cast<uint8_t>(bytes[i]);
        maze_harness::HandOutKey(*m, ' ');
        const uint64_t from = m->cpu.cycles;
        uint64_t drawn = 0;
        if (present != 0) {
          C64Limits limits;
          limits.cpu.maxCycles = from + 20'000'000;
          limits.cpu.stopAt = present;
          RunC64(*m, limits);
          drawn = m->cpu.cycles - from;
        }
        if (!UntilIdle(*m)) return 1;
        const uint64_t all = m->cpu.cycles - from;
        samples.push_back({present != 0 ? drawn : all, all - (present != 0 ? drawn : all), x, y, sx, sy, f});
      }
    }
  }
  std::printf("%s: %zu states (every standing state of %zu open cells)\n", mapFile.empty() ? "the built-in maze" : mapFile.c_str(),
              samples.size(), samples.size() / 216);
  Report(present != 0 ? "drawing:" : "a view:", samples, &Sample::drawing);
  if (present != 0) Report("showing:", samples, &Sample::showing);
  return 0;
}
