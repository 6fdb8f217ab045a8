// The designer's side of the window's map panel: the map being edited, the start, the exit, the
// viewer and the cursor as the panel shows them, the lines of text under it, and the window
// title's part that names the map's file.
#pragma once

#include <string>
#include <vector>

#include "voskar/graphics/map_panel.h"

namespace voskar {

/// What the map panel shows now.
graphics::MapPanelContent MapPanelNow();

/// Points the map panel and the window title at the designer's state.
void ShowMapPanel();

/// The title's part after "VOSKAR - ": the map's file (or "(no file)") and " *" while it has
/// edits not saved; empty for a map with no file and no edits, as at the start without --map.
std::string MapTitle();

/// The legend under the map: in map mode its keys, else the mouse and the keys of every mode.
/// At most graphics::kMapLegendRows lines of at most graphics::kMapTextColumns characters.
const std::vector<std::string>& MapLegend(bool mapMode);

}  // namespace voskar
