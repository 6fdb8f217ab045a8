// The designer's side of the window's C64 panel: the cells as the C64 shows them, the note
// about the last key, the key legend and the full key list.
#pragma once

#include <string>
#include <vector>

#include "voskar/graphics/panel.h"

namespace voskar {

/// The emulated screen's cells as painted, in C64 colours through the kit's colour table.
graphics::C64Cells C64CellsNow();

/// Points the panel at the emulated screen and gives it the key legend.
void ShowC64Panel();

/// Sets the panel's note (empty: none).
void Note(const std::string& text);

/// The compact key legend: at most graphics::kPanelLegendRows lines of at most
/// graphics::kPanelTextColumns characters.
const std::vector<std::string>& KeyLegend();

/// Every key with what it does, as `voskar --help` prints it.
const char* KeyList();

}  // namespace voskar
