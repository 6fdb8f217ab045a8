// The mazes the game is tested on: the built-in one and map files, each with its game.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/maze/screens.h"
#include "voskar/maps/maze_map.h"

namespace maze_test {

/// An open cell of a maze to look around from.
struct Place {
  const char* what;
  int16_t x, y;
};

/// A maze: its game, its map file (none for the built-in maze) and places to look from.
struct Maze {
  const char* name;
  const char* prg;
  const char* mapFile;
  std::vector<Place> places;
};

/// A maze in test names and failure messages: its name.
inline void PrintTo(const Maze& maze, std::ostream* out) { *out << maze.name; }

/// The built-in maze, the example corridors, the map whose blocks stand at its edges, the
/// hall of every colour and the row of every colour.
const std::vector<Maze>& Mazes();

/// The maze's map as VOSKAR reads it; a map file that does not read fails the test.
voskar::maps::MazeMap MapOf(const Maze& maze);

/// The maze's game, started once and kept for the rest of the test program.
Game& GameOf(const Maze& maze);

/// The 216 standing states of a cell: sub-squares (0,0) (1,0) ... (2,2), each with headings
/// 0 to 23.
std::vector<StandingState> StatesAt(int16_t x, int16_t y);

}  // namespace maze_test
