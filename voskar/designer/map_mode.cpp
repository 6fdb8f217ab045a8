// Map editing from the keyboard and the mouse.
#include "voskar/designer/map_mode.h"

#include <cmath>
#include <string>

#include "voskar/designer/c64_panel.h"
#include "voskar/designer/designer.h"
#include "voskar/designer/display.h"
#include "voskar/editor/map_edit.h"
#include "voskar/graphics/line_walk.h"
#include "voskar/graphics/window_layout.h"
#include "voskar/maps/map_syntax.h"
#include "voskar/maze/settings.h"

namespace voskar {
namespace {

namespace gfx = voskar::graphics;
using maps::MapCell;
using maps::Wrap;
using maps::WrapCoordinate;

// A press on the map and what its button does until it is released.
struct Gesture {
  bool held = false;
  int button = 0;
  gfx::MapTool tool = gfx::MapTool::kPaint;
  bool lastOnMap = false;  // painting: the last cell painted, for a line to the next
  MapCell last;
  gfx::PanelPoint pressed;
};

MapModeState gMapMode;
Gesture gGesture;

// The pointer must be this far from the press (in scale-1 pixels) before a drag turns the start.
constexpr int kTurnDistance = 5;

MapCell CellOf(const gfx::MapPanelTarget& target) {
  return {static_cast<int16_t>(target.column + maps::kLowestCoordinate),
          static_cast<int16_t>(maps::kMapSide - 1 + maps::kLowestCoordinate - target.row)};
}

// Where a new start faces and which sub-square it takes: those of the start there is, else the
// viewer's heading and the map files' own sub-square.
maps::MapStart StartAt(MapCell cell) {
  maps::MapStart start;
  if (editor::Edited().hasStart) start = editor::Edited().map.start;
  else start.heading = Wrap(FRot, maps::kHeadings);
  start.cell = cell;
  return start;
}

// The file's name asked for on the panel's note: Enter takes it, Esc (or no name) gives up.
std::string AskFileName() {
  std::string name;
  for (;;) {
    Note("Save the map as: " + name + "_   (Enter saves, Esc does not)");
    const int key = WaitForKey();
    if (key == gfx::kKeyEnter) return name;
    if (key == gfx::kKeyEsc || key == gfx::kNoMoreKeys) return "";
    if (key == gfx::kKeyBackspace && !name.empty()) name.pop_back();
    if (key >= 32 && key < 127) name += static_cast<char>(key);
  }
}

void SaveWithNote() {
  std::string file = editor::MapFile();
  if (file.empty()) file = AskFileName();
  if (file.empty()) {
    Note("map not saved");
    return;
  }
  std::string error;
  if (editor::SaveMap(file, error)) Note(file + " saved");
  else Note("map NOT saved: " + error);
}

void ReloadWithNote() {
  std::string error;
  if (editor::ReloadMap(error)) Note(editor::MapFile() + " read again");
  else Note("map NOT read again: " + error);
}

void MoveCursor(int dx, int dy) {
  gMapMode.cursor = {WrapCoordinate(gMapMode.cursor.x + dx), WrapCoordinate(gMapMode.cursor.y + dy)};
}

void TurnStart(int step) {
  if (!editor::Edited().hasStart) return;
  maps::MapStart start = editor::Edited().map.start;
  start.heading = Wrap(start.heading + step, maps::kHeadings);
  editor::SetStart(start);
}

void StartWhereTheViewerStands() {
  maps::MapStart start;
  start.cell = {mapx, mapy};  // SetStart wraps it
  start.heading = Wrap(FRot, maps::kHeadings);
  start.subX = Wrap(FSmlX, maps::kSubSquares);
  start.subY = Wrap(FSmlY, maps::kSubSquares);
  editor::SetStart(start);
}

void ToggleExit() {
  const maps::MazeMap& map = editor::Edited().map;
  if (map.hasExit && map.exit == gMapMode.cursor) editor::RemoveExit();
  else editor::SetExit(gMapMode.cursor);
}

// The colour of a cell character as map files write it: '.' or '0' floor, 1-9 and A-F; -1 for
// any other key (the arrows' codes lie beyond the characters).
int ColourOfKey(int key) {
  if (key <= 0 || key >= 128) return -1;
  return maps::CellValue(static_cast<char>(key)).value_or(int8_t{-1});
}

// Every cell on the line from the last cell painted to `to`, but that first one (the line
// never comes back to it).
void PaintLine(MapCell from, MapCell to, int8_t value) {
  gfx::WalkLine(from.x, from.y, to.x, to.y, [&](int x, int y) {
    if (x != from.x || y != from.y) editor::PaintCell({static_cast<int16_t>(x), static_cast<int16_t>(y)}, value);
  });
}

int8_t PaintValue() { return gGesture.button == gfx::kLeftButton ? gMapMode.colour : int8_t{0}; }

void Press(const gfx::MouseInput& mouse, const gfx::MapPanelTarget& target) {
  Note("");
  if (target.kind == gfx::MapPanelTarget::Kind::kSwatch) {
    gMapMode.colour = static_cast<int8_t>(target.colour);
    gMapMode.tool = gfx::MapTool::kPaint;
    return;
  }
  if (target.kind == gfx::MapPanelTarget::Kind::kTool) {
    gMapMode.tool = target.tool;
    return;
  }
  if (target.kind != gfx::MapPanelTarget::Kind::kCell) return;
  const MapCell cell = CellOf(target);
  gGesture = {true, mouse.button, gMapMode.tool, true, cell, {mouse.x, mouse.y}};
  gMapMode.cursor = cell;
  editor::BeginStroke();
  const bool left = mouse.button == gfx::kLeftButton;
  switch (gGesture.tool) {
    case gfx::MapTool::kPaint: editor::PaintCell(cell, PaintValue()); break;
    case gfx::MapTool::kStart: {
      if (!left) {
        editor::RemoveStart();
        break;
      }
      maps::MapStart start = StartAt(cell);
      start.subX = static_cast<int16_t>(target.subX);
      start.subY = static_cast<int16_t>(target.subY);
      editor::SetStart(start);
      break;
    }
    case gfx::MapTool::kExit: left ? editor::SetExit(cell) : editor::RemoveExit(); break;
  }
}

void Drag(const gfx::MouseInput& mouse, const gfx::MapPanelTarget& target) {
  const bool onMap = target.kind == gfx::MapPanelTarget::Kind::kCell;
  switch (gGesture.tool) {
    case gfx::MapTool::kPaint:
      if (onMap && gGesture.lastOnMap) PaintLine(gGesture.last, CellOf(target), PaintValue());
      else if (onMap) editor::PaintCell(CellOf(target), PaintValue());
      gGesture.lastOnMap = onMap;
      if (onMap) gGesture.last = CellOf(target);
      break;
    case gfx::MapTool::kStart: {
      const int dx = mouse.x - gGesture.pressed.x, dy = gGesture.pressed.y - mouse.y;
      if (gGesture.button != gfx::kLeftButton || dx * dx + dy * dy < kTurnDistance * kTurnDistance) break;
      maps::MapStart start = editor::Edited().map.start;
      start.heading = HeadingOfDirection(dx, dy);
      editor::SetStart(start);
      break;
    }
    case gfx::MapTool::kExit:
      if (onMap && gGesture.button == gfx::kLeftButton) editor::SetExit(CellOf(target));
      break;
  }
  if (onMap) gMapMode.cursor = CellOf(target);
}

}  // namespace

const MapModeState& MapMode() { return gMapMode; }

void ResetMapMode() {
  gMapMode = MapModeState{};
  gGesture = Gesture{};
}

bool ApplyEditorKey(int key) {
  if (key == gfx::CtrlKey('z')) {
    Note(editor::Undo() ? "undone" : "nothing to undo");
  } else if (key == gfx::CtrlKey('y')) {
    Note(editor::Redo() ? "redone" : "nothing to redo");
  } else if (key == gfx::CtrlKey('s')) {
    SaveWithNote();
  } else if (key == gfx::CtrlKey('r')) {
    ReloadWithNote();
  } else {
    return false;
  }
  gGesture.held = false;
  return true;
}

void ToggleMapMode() {
  gMapMode.active = !gMapMode.active;
  if (gMapMode.active) gMapMode.cursor = {WrapCoordinate(mapx), WrapCoordinate(mapy)};
}

void ApplyMapKey(int key) {
  const MapCell cursor = gMapMode.cursor;
  const int colour = ColourOfKey(key);
  if (colour >= 0) {
    gMapMode.colour = static_cast<int8_t>(colour);
    gMapMode.tool = gfx::MapTool::kPaint;
    return;
  }
  switch (key) {
    case 'i': case gfx::kKeyUp: MoveCursor(0, 1); break;
    case 'k': case gfx::kKeyDown: MoveCursor(0, -1); break;
    case 'j': case gfx::kKeyLeft: MoveCursor(-1, 0); break;
    case 'l': case gfx::kKeyRight: MoveCursor(1, 0); break;
    case 'I': MoveCursor(0, 1); editor::PaintCell(gMapMode.cursor, gMapMode.colour); break;
    case 'K': MoveCursor(0, -1); editor::PaintCell(gMapMode.cursor, gMapMode.colour); break;
    case 'J': MoveCursor(-1, 0); editor::PaintCell(gMapMode.cursor, gMapMode.colour); break;
    case 'L': MoveCursor(1, 0); editor::PaintCell(gMapMode.cursor, gMapMode.colour); break;
    case ' ': editor::PaintCell(cursor, gMapMode.colour); break;
    case 'x': case gfx::kKeyBackspace: editor::PaintCell(cursor, 0); break;
    case 's': editor::SetStart(StartAt(cursor)); break;
    case 'S': StartWhereTheViewerStands(); break;
    case 'r': TurnStart(1); break;
    case 'R': TurnStart(-1); break;
    case 'e': ToggleExit(); break;
    case 'N': editor::EmptyMap(); Note("the map emptied: no blocks, no start, no exit"); break;
    case 'g': mapx = cursor.x; mapy = cursor.y; Note("you stand in " + maps::CellName(cursor)); break;
    case 'b': ToggleSolidWalls(); break;
    case 'm': ToggleMapMode(); break;
    default: break;
  }
}

void ApplyMouse(const gfx::MouseInput& mouse) {
  const gfx::MapPanelTarget target = gfx::MapPanelTargetAt(mouse.x - gfx::kMapPanelX, mouse.y);
  if (mouse.action == gfx::MouseAction::kPress) {
    // A press of the button held means its release went to something else (a pause, a prompt):
    // that drag is over. Another button while one is held is passed over.
    if (gGesture.held && mouse.button == gGesture.button) editor::EndStroke();
    if (!gGesture.held || mouse.button == gGesture.button) Press(mouse, target);
    return;
  }
  if (!gGesture.held || mouse.button != gGesture.button) return;
  Drag(mouse, target);
  if (mouse.action == gfx::MouseAction::kRelease) {
    editor::EndStroke();
    gGesture.held = false;
  }
}

int16_t HeadingOfDirection(int dx, int dy) {
  const double degrees = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / 3.14159265358979323846;
  return Wrap(static_cast<int>(std::lround(degrees / 15.0)), maps::kHeadings);
}

}  // namespace voskar
