// The mazes of the tests and their games, each started once.
#include "tests/maze/mazes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "voskar/maps/map_file.h"

namespace maze_test {

const std::vector<Maze>& Mazes() {
  static const std::vector<Maze> mazes = {
      {"BuiltIn", MAZE_PRG, nullptr,
       {
           // The room (walls along x = -4, 4 and y = -5, 4, open at (-1, -5)) and the ring of
           // eight blocks around (-2, -10).
           {"the start cell, inside the room", 2, 1},
           {"inside the room, by its corner", -3, 3},
           {"inside the room, at the opening", -1, -4},
           {"outside the room, facing the opening", -1, -7},
           {"inside the ring", -2, -10},
           {"beside the ring", 0, -10},
           {"between the ring and the room", -2, -7},
       }},
      {"Corridors", MAZE_CORRIDORS_PRG, CORRIDORS_MAP,
       {
           {"the start, at a dead end's mouth", -10, -10},
           {"the first turn", -10, -4},
           {"the junction with the branch east", -2, 0},
           {"the turn west", -2, 4},
           {"the last turn, east", -8, 10},
           {"a cell before the exit", 7, 10},
           {"the room", 6, -7},
       }},
      {"Wrap", MAZE_WRAP_PRG, WRAP_MAP,
       {
           // Each looks across an edge of the map at the blocks of the opposite edge.
           {"by the edge x = -16", -15, 0},
           {"on the edge x = -16", -16, 1},
           {"by the edge x = 15", 14, 1},
           {"on the edge x = 15", 15, 0},
           {"by the edge y = -16", 0, -15},
           {"on the edge y = -16", 1, -16},
           {"on the edge y = 15", 0, 15},
       }},
      {"Gallery", MAZE_GALLERY_PRG, GALLERY_MAP,
       {
           {"the start, by the hall's closed end", -9, 0},
           {"between the first colours", -5, 0},
           {"the middle of the hall", 0, 0},
           {"before the exit", 8, 0},
           {"outside the hall, by its side", 0, 3},
           {"outside, at its end", 11, 0},
           {"outside, at its corner", -11, -2},
       }},
      {"Colours", MAZE_COLOURS_PRG, COLOURS_MAP,
       {
           // The row of fifteen blocks along y = 0, from x = -14 to 14, one cell apart.
           {"the start, far south of the row", 0, -8},
           {"south of the middle block", 0, -1},
           {"between two blocks", -13, 0},
           {"north of the row's east end", 14, 1},
           {"beyond its west end", -16, 0},
       }},
  };
  return mazes;
}

voskar::maps::MazeMap MapOf(const Maze& maze) {
  if (maze.mapFile == nullptr) return voskar::maps::BuiltInMap();
  voskar::maps::MazeMap map;
  std::string message;
  if (!voskar::maps::ReadMapFile(maze.mapFile, map, message)) ADD_FAILURE() << message;
  return map;
}

Game& GameOf(const Maze& maze) {
  static std::map<std::string, std::unique_ptr<Game>> games;
  std::unique_ptr<Game>& game = games[maze.name];
  if (!game) game = std::make_unique<Game>(maze.prg);
  return *game;
}

std::vector<StandingState> StatesAt(int16_t x, int16_t y) {
  std::vector<StandingState> states;
  for (int16_t sy = 0; sy < 3; ++sy) {
    for (int16_t sx = 0; sx < 3; ++sx) {
      for (int16_t f = 0; f < 24; ++f) states.push_back({x, y, sx, sy, f});
    }
  }
  return states;
}

}  // namespace maze_test
