// The designer's map editing: the mouse on the map panel (always), the map mode's keys (a cursor
// on the map, entered and left with m), and the keys that work in every mode: undo, redo, save,
// read again. The edits themselves are voskar/editor's.
#pragma once

#include <cstdint>

#include "voskar/graphics/console.h"
#include "voskar/graphics/map_panel.h"
#include "voskar/maps/maze_map.h"

namespace voskar {

/// What the map panel's user has chosen.
struct MapModeState {
  bool active = false;                              ///< map mode: the keys edit the map
  maps::MapCell cursor;                             ///< the keyboard's cell
  int8_t colour = 1;                                ///< the colour that painting lays down
  graphics::MapTool tool = graphics::MapTool::kPaint;
};

/// The state as it stands.
const MapModeState& MapMode();

/// Back to the start: not in map mode, cursor on (0, 0), colour 1 (blue), painting, no drag.
void ResetMapMode();

/// The keys of every mode: Ctrl-Z undo, Ctrl-Y (or Ctrl-Shift-Z) redo, Ctrl-S save, Ctrl-R read
/// the map's file again. False for any other key.
bool ApplyEditorKey(int key);

/// m: into map mode (the cursor on the viewer's cell) or out of it.
void ToggleMapMode();

/// A key in map mode (see KeyList). Keys that mean nothing there do nothing.
void ApplyMapKey(int key);

/// A mouse event: on the map the left button paints in the colour chosen (the right one
/// clears), or places the start (dragging turns it) or the exit; on the palette it chooses.
void ApplyMouse(const graphics::MouseInput& mouse);

/// The heading (0..23) nearest the direction from a press to the pointer, dx to the right and
/// dy up the page.
int16_t HeadingOfDirection(int dx, int dy);

}  // namespace voskar
