// The key commands: one small action per key, looked up in a constant table.
//
// Keys are case-sensitive; nothing limits the values, so a setting may go to zero or below.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "voskar/designer/c64_panel.h"
#include "voskar/designer/designer.h"
#include "voskar/designer/map_mode.h"
#include "voskar/dump/table_dump.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/draw.h"
#include "voskar/maze/settings.h"
#include "voskar/maze/walking.h"

namespace voskar {

namespace {

void Toggle(int16_t& setting) { setting = !setting; }

void Add(int16_t& setting, int delta) { setting = static_cast<int16_t>(setting + delta); }

// (value + step + period) mod period, as a 16-bit int.
int16_t Wrapped(int16_t value, int step, int period) {
  return static_cast<int16_t>((value + step + period) % period);
}

// I, K, L, J: a sub-square step that carries into the next cell when it wraps.
void StepSubSquare(int16_t& sub, int16_t& cell, int step) {
  sub = Wrapped(sub, step, 3);
  if (step > 0 && sub == 0) Add(cell, 1);
  if (step < 0 && sub == 2) Add(cell, -1);
}

// A step that leaves the position to the walls: with solid walls one into a block is refused,
// and the note says so (the game flashes its border).
void Walk(void (*step)()) {
  if (!WalkBy(step)) Note("step refused: a block is in the way");
}

std::string ViewFileName() { return ViewSaveFilename; }

void SaveWithNote(char digit) {
  std::string error;
  if (SaveView(digit, error)) {
    Note(ViewFileName() + " saved");
  } else {
    Note(ViewFileName() + " NOT saved: " + error);
  }
}

// "loaded" only when the file gave all five values.
void LoadWithNote(char digit) {
  const ViewLoad load = LoadView(digit);
  const std::string name = ViewFileName();
  if (load.values == 5) {
    Note(name + " loaded");
  } else if (load.values > 0) {
    Note(name + ": only " + std::to_string(load.values) + " of its 5 numbers read, the rest kept");
  } else if (load.error == ENOENT) {
    Note(name + " not found, nothing loaded");
  } else if (load.error != 0) {
    Note(name + " cannot be read: " + std::strerror(load.error) + ", nothing loaded");
  } else {
    Note(name + " holds no position (5 numbers), nothing loaded");
  }
}

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "$%04X", value & 0xFFFFu);
  return text;
}

// Set by a key whose action the user cut short by asking to end the program.
bool gEndAsked = false;

void DumpWithNote() {
  const DumpResult result = DumpAll();
  if (result.ended) {
    gEndAsked = true;
    return;
  }
  if (!result.written) {
    Note(NotWrittenNote(result.error));
    return;
  }
  std::string text = "table.dat written: " + std::to_string(result.views) + " views, ";
  if (result.overflows > 0) text += std::to_string(result.overflows) + " overflowed, ";
  Note(text + "total " + Hex4(result.total));
}

struct KeyCommand {
  char key;
  void (*apply)();
};

constexpr std::array<KeyCommand, 46> kKeyCommands = {{
    {graphics::kKeyEnter, [] { graphics::ClearViewport(); }},
    {' ', [] { Toggle(ClearEachTime); }},
    {'c', [] { Toggle(clipping); }},
    {'n', [] { Toggle(rounding); }},
    {'e', [] { Toggle(weeding); }},
    {'f', [] { Toggle(WireFrame); }},
    {'p', [] { Toggle(PauseAfterEach); }},
    {'s', [] { Scale += 30; }},
    {'S', [] { Scale -= 30; }},
    {'v', [] { ViewAngle *= 1.3; }},
    {'V', [] { ViewAngle /= 1.3; }},
    {'a', [] { Add(SeeAhead, 1); }},
    {'A', [] { Add(SeeAhead, -1); }},
    {'z', [] { Add(EyeZLoc, 1); }},
    {'Z', [] { Add(EyeZLoc, -1); }},
    {'r', [] { FRot = Wrapped(FRot, 1, 24); }},
    {'R', [] { FRot = Wrapped(FRot, -1, 24); }},
    {'x', [] { FSmlX = Wrapped(FSmlX, 1, 3); }},
    {'X', [] { FSmlX = Wrapped(FSmlX, -1, 3); }},
    {'y', [] { FSmlY = Wrapped(FSmlY, 1, 3); }},
    {'Y', [] { FSmlY = Wrapped(FSmlY, -1, 3); }},
    {'w', [] { Add(GridScalingW, 1); }},
    {'W', [] { Add(GridScalingW, -1); }},
    {'h', [] { Add(GridScalingH, 1); }},
    {'H', [] { Add(GridScalingH, -1); }},
    {'I', [] { Walk([] { StepSubSquare(FSmlY, mapy, 1); }); }},
    {'K', [] { Walk([] { StepSubSquare(FSmlY, mapy, -1); }); }},
    {'L', [] { Walk([] { StepSubSquare(FSmlX, mapx, 1); }); }},
    {'J', [] { Walk([] { StepSubSquare(FSmlX, mapx, -1); }); }},
    {'i', [] { Walk([] { StepAlongHeading(1); }); }},
    {'k', [] { Walk([] { StepAlongHeading(-1); }); }},
    {'l', [] { Walk([] { StepAcrossHeading(1); }); }},
    {'j', [] { Walk([] { StepAcrossHeading(-1); }); }},
    {'1', [] { LoadWithNote('1'); }},
    {'2', [] { LoadWithNote('2'); }},
    {'3', [] { LoadWithNote('3'); }},
    {'4', [] { LoadWithNote('4'); }},
    {'5', [] { LoadWithNote('5'); }},
    // The shifted digits 1 to 5 of a US keyboard save to the file of that digit.
    {'!', [] { SaveWithNote('1'); }},
    {'@', [] { SaveWithNote('2'); }},
    {'#', [] { SaveWithNote('3'); }},
    {'$', [] { SaveWithNote('4'); }},
    {'%', [] { SaveWithNote('5'); }},
    // The status line names the backslash, but the key that dumps is the tilde.
    {'~', [] { DumpWithNote(); }},
    {'m', [] { ToggleMapMode(); }},
    {'b', [] { ToggleSolidWalls(); }},
}};

}  // namespace

void ToggleSolidWalls() {
  SolidWalls = !SolidWalls;
  Note(SolidWalls ? "walls solid: a step into a block is refused, as in the game"
                  : "walls open: you walk through blocks");
}

bool ApplyKey(int key) {
  if (key == graphics::kKeyEsc) return false;
  // A mouse press leaves a note of its own; moves and releases keep the one there is.
  if (key == graphics::kKeyMouse) {
    ApplyMouse(graphics::LastMouse());
    return true;
  }
  // The note tells what the last key did; keys without one leave it empty.
  Note("");
  gEndAsked = false;
  if (ApplyEditorKey(key)) return true;
  if (MapMode().active) {
    ApplyMapKey(key);
    return true;
  }
  for (const KeyCommand& command : kKeyCommands) {
    if (command.key == key) command.apply();
  }
  return !gEndAsked;
}

}  // namespace voskar
