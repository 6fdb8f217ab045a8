// The rules a playable map keeps.
#include "voskar/maps/playable.h"

#include "voskar/maps/map_syntax.h"

namespace voskar::maps {

std::string UnplayableBecause(const MazeMap& map, bool hasStart, bool& atExit) {
  atExit = false;
  if (!hasStart) return "the map has no start";
  const MapCell& start = map.start.cell;
  if (CellAt(map, start.x, start.y) != 0) return "the start cell " + CellName(start) + " is inside a block";
  if (!map.hasExit) return "";
  atExit = true;
  if (CellAt(map, map.exit.x, map.exit.y) != 0) return "the exit cell " + CellName(map.exit) + " is inside a block";
  if (map.exit == start) return "the exit is the start cell";
  atExit = false;
  return "";
}

std::string UnplayableBecause(const MazeMap& map, bool hasStart) {
  bool atExit = false;
  return UnplayableBecause(map, hasStart, atExit);
}

}  // namespace voskar::maps
