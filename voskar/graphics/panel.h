// What the window shows beside the designer's screen: the emulated screen as the C64 shows it,
// a line about what the last key did, and a key legend. The designer fills it; the window
// draws it (see window_layout.h); runs without a window keep it for their --c64-png picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace voskar::graphics {

/// Cells of the C64 screen.
inline constexpr int kC64CellColumns = 40;
inline constexpr int kC64CellRows = 25;

/// The C64 colour number (0..15, c64/screen/colours.h) of every cell, row by row.
using C64Cells = std::array<uint8_t, kC64CellColumns * kC64CellRows>;

/// Where the panel's cells come from: called each time the window is drawn.
using C64CellSource = void (*)(C64Cells& cells);

/// Sets the source of the cells; null (the start) gives an all-black screen.
void SetC64CellSource(C64CellSource source);

/// The cells as the source gives them now.
C64Cells CurrentC64Cells();

/// The line about what just happened ("view1.sav saved"); empty for none. The panel shows it
/// in kPanelNoteRows rows, broken between words.
void SetPanelNote(const std::string& note);
const std::string& PanelNote();

/// Where the title's middle part comes from (the map's file, say); null (the start): none.
using TitleSource = std::string (*)();
void SetTitleSource(TitleSource source);

/// The window's title: `base`, then " - " and the source's text when it has any, then " - "
/// and the note while there is one.
std::string WindowTitle(const std::string& base);

/// The key legend, one entry per text line of at most kPanelTextColumns characters.
void SetPanelLegend(const std::vector<std::string>& lines);
const std::vector<std::string>& PanelLegend();

/// Text columns and rows that the panel has room for.
inline constexpr int kPanelTextColumns = 40;
inline constexpr int kPanelNoteRows = 2;
inline constexpr int kPanelLegendRows = 14;

}  // namespace voskar::graphics
