// The designer's loop: status lines, the preview, one key at a time, the settings files.
#pragma once

#include <cstdint>
#include <string>

namespace voskar {

/// When set, the graphics viewport is cleared before every redraw (the space key).
extern int16_t ClearEachTime;

/// "viewX.sav", its fifth character replaced by the digit of the settings file last chosen.
extern char ViewSaveFilename[10];

/// Prints the settings as the five status lines, from column 1, row 1.
void PrintStatusLines();

/// Applies one key by the command table (in map mode by the map's keys, map_mode.h), or a
/// mouse event (graphics::kKeyMouse); false for Esc, which leaves the loop, and for a key
/// whose action the user cut short by asking to end the program (Esc during the dump's tones).
/// A key not in the table does nothing.
bool ApplyKey(int key);

/// b: solid walls on or off, with a note.
void ToggleSolidWalls();

/// Saves FRot, FSmlX, FSmlY, mapx and mapy to view<digit>.sav. The old file is replaced only by
/// a complete new one; false, with the reason in `error`, when it could not be written.
bool SaveView(char digit, std::string& error);
/// SaveView, silent on failure.
void SaveView(char digit);

/// What a load of a settings file found.
struct ViewLoad {
  int values = 0;      ///< how many of the five values were read; the rest kept theirs
  int error = 0;       ///< errno of a file that could not be opened or read; 0 when it was
};

/// Reads FRot, FSmlX, FSmlY, mapx and mapy from view<digit>.sav without range checks; from the
/// first value missing or unreadable on, the settings keep their values.
ViewLoad LoadView(char digit);

/// The interactive loop: status lines, preview, key. Returns at Esc, at an Esc while paused,
/// or when the keys run out.
void MainLoop();

/// The program: graphics on, viewport cleared, MainLoop, graphics off. Returns the exit
/// status: 0, or 1 when the graphics could not be opened.
int RunDesigner();

}  // namespace voskar
