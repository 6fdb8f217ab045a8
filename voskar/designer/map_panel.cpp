// The map panel's content and the map's part of the window title.
#include "voskar/designer/map_panel.h"

#include <cstdio>

#include "voskar/designer/map_mode.h"
#include "voskar/editor/map_edit.h"
#include "voskar/graphics/panel.h"
#include "voskar/maps/map_syntax.h"
#include "voskar/maze/settings.h"

namespace voskar {
namespace {

namespace gfx = voskar::graphics;

using maps::Wrap;

// A map cell (wrapping) as the panel's column and row: row 0 is the highest y.
gfx::MapMark MarkAt(int x, int y) {
  gfx::MapMark mark;
  mark.shown = true;
  mark.column = Wrap(x - maps::kLowestCoordinate, maps::kMapSide);
  mark.row = maps::kMapSide - 1 - Wrap(y - maps::kLowestCoordinate, maps::kMapSide);
  return mark;
}

std::string MapName() { return editor::MapFile().empty() ? "(no file)" : editor::MapFile(); }

// "You (2,1) heading 6   walls open": the viewer's cell on the map (wrapped) and the walls.
std::string StandingLine(const gfx::MapMark& you) {
  char text[64];
  std::snprintf(text, sizeof text, "You (%d,%d) heading %d   walls %s", you.column + maps::kLowestCoordinate,
                maps::kMapSide - 1 - you.row + maps::kLowestCoordinate, you.heading, SolidWalls ? "solid" : "open");
  return text;
}

std::string ModeLine(const MapModeState& mode, const maps::MazeMap& map) {
  if (!mode.active) return std::string("m  map mode: the keys edit the map");
  const int8_t under = map.cells[mode.cursor.y - maps::kLowestCoordinate][mode.cursor.x - maps::kLowestCoordinate];
  char text[64];
  std::snprintf(text, sizeof text, "MAP MODE  cursor (%d,%d) holds %c", mode.cursor.x, mode.cursor.y,
                maps::CellCharacter(under));
  return text;
}

}  // namespace

gfx::MapPanelContent MapPanelNow() {
  const editor::EditedMap& edited = editor::Edited();
  const maps::MazeMap& map = edited.map;
  const MapModeState& mode = MapMode();
  gfx::MapPanelContent content;
  for (int row = 0; row < gfx::kMapCells; ++row) {
    for (int column = 0; column < gfx::kMapCells; ++column) {
      content.cells[static_cast<size_t>(row) * gfx::kMapCells + column] =
          static_cast<uint8_t>(map.cells[maps::kMapSide - 1 - row][column] & 15);
    }
  }
  if (edited.hasStart) {
    content.start = MarkAt(map.start.cell.x, map.start.cell.y);
    content.start.subX = map.start.subX;
    content.start.subY = map.start.subY;
    content.start.heading = map.start.heading;
  }
  if (map.hasExit) content.exit = MarkAt(map.exit.x, map.exit.y);
  content.player = MarkAt(mapx, mapy);
  content.player.subX = Wrap(FSmlX, maps::kSubSquares);
  content.player.subY = Wrap(FSmlY, maps::kSubSquares);
  content.player.heading = Wrap(FRot, maps::kHeadings);
  if (mode.active) content.cursor = MarkAt(mode.cursor.x, mode.cursor.y);
  content.colour = static_cast<uint8_t>(mode.colour & 15);
  content.tool = mode.tool;
  content.caption = "Map " + MapName() + (editor::Unsaved() ? " *" : "");
  content.status = {StandingLine(content.player), ModeLine(mode, map)};
  content.legend = MapLegend(mode.active);
  return content;
}

void ShowMapPanel() {
  gfx::SetMapPanelSource([](gfx::MapPanelContent& content) { content = MapPanelNow(); });
  gfx::SetTitleSource(MapTitle);
}

std::string MapTitle() {
  if (editor::MapFile().empty() && !editor::Unsaved()) return "";
  return MapName() + (editor::Unsaved() ? " *" : "");
}

const std::vector<std::string>& MapLegend(bool mapMode) {
  static const std::vector<std::string> kMapModeKeys = {
      "i j k l  cursor    I J K L  paint on",
      "space paint  x clear  . 1-9 A-F colour",
      "s start  S start where you are  r R turn",
      "e exit here (again: none)  g go there",
      "N empty map     Ctrl-Z Ctrl-Y undo, redo",
      "Ctrl-S save  Ctrl-R read again  m leave",
  };
  static const std::vector<std::string> kMouse = {
      "Mouse: the left button paints in the",
      "colour chosen, the right one clears.",
      "S: a press sets the start, a drag turns",
      "it; E: the exit (right button: none).",
      "b walls solid or open   Ctrl-Z/Y undo",
      "Ctrl-S save the map  Ctrl-R read again",
  };
  return mapMode ? kMapModeKeys : kMouse;
}

}  // namespace voskar
