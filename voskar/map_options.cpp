// The map options of VOSKAR's command line: a map file in place of the built-in maze, and the
// maze written out as a map file or as the maze game's MAP.LIB.
#include "voskar/map_options.h"

#include <cstdio>
#include <cstring>

#include "platform/files/whole_file.h"
#include "voskar/maps/game_library.h"
#include "voskar/maps/map_file.h"
#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"

namespace voskar {

namespace {

std::string* OptionTarget(const char* word, MapOptions& options) {
  if (std::strcmp(word, "--map") == 0) return &options.map;
  if (std::strcmp(word, "--write-map") == 0) return &options.writeMap;
  if (std::strcmp(word, "--write-map-lib") == 0) return &options.writeMapLib;
  return nullptr;
}

bool Report(const std::string& message) {
  std::fprintf(stderr, "voskar: %s\n", message.c_str());
  return false;
}

void StandAtStart(const maps::MapStart& start) {
  mapx = start.cell.x;
  mapy = start.cell.y;
  FSmlX = start.subX;
  FSmlY = start.subY;
  FRot = start.heading;
}

// Writes `text` in place of `path`, whole or not at all; false after a message.
bool WriteWhole(const std::string& path, const std::string& text) {
  std::string error;
  return platform::WriteWholeFile(path, text, error) || Report(error);
}

// MAP.LIB of the maze in use and the further maps, each read whole; false after a message.
bool WriteGameLibrary(const MapOptions& options) {
  std::vector<maps::MazeMap> mazes{CurrentMap()};
  for (const std::string& file : options.moreMaps) {
    maps::MazeMap map;
    std::string message;
    if (!maps::ReadMapFile(file, map, message)) return Report(message);
    mazes.push_back(map);
  }
  std::vector<maps::GameLevel> levels;
  for (size_t i = 0; i < mazes.size(); ++i) {
    const std::string file = i == 0 ? options.map : options.moreMaps[i - 1];
    levels.push_back({&mazes[i], maps::LevelName(mazes[i], file), file.empty() ? "VOSKAR's built-in maze" : file});
  }
  return WriteWhole(options.writeMapLib, maps::FormatGameLibrary(levels));
}

}  // namespace

bool TakeMapOption(int argc, char** argv, int& i, MapOptions& options) {
  std::string* target = OptionTarget(argv[i], options);
  if (target == nullptr || i + 1 >= argc || argv[i + 1][0] == '\0') return false;
  if (target == &options.map && !target->empty()) {
    options.moreMaps.push_back(argv[++i]);
    return true;
  }
  if (!target->empty()) return false;
  *target = argv[++i];
  return true;
}

bool MapOptionsAgree(const MapOptions& options) {
  return options.moreMaps.empty() || (options.writeMap.empty() && !options.writeMapLib.empty());
}

bool WritesMapFilesOnly(const MapOptions& options) {
  return !options.writeMap.empty() || !options.writeMapLib.empty();
}

bool LoadMapOption(const MapOptions& options) {
  if (options.map.empty()) return true;
  maps::MazeMap map;
  std::string message;
  if (!maps::ReadMapFile(options.map, map, message)) return Report(message);
  UseMap(map);
  StandAtStart(map.start);
  return true;
}

int WriteMapFiles(const MapOptions& options) {
  if (!options.writeMap.empty() && !WriteWhole(options.writeMap, maps::FormatMapText(CurrentMap()))) return 1;
  if (!options.writeMapLib.empty() && !WriteGameLibrary(options)) return 1;
  return 0;
}

}  // namespace voskar
