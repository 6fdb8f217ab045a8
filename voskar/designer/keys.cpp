// The key commands: one small action per key, looked up in a constant table.
//
// Keys are case-sensitive; nothing limits the values, so a setting may go to zero or below.
#include <array>
#include <cstdio>
#include <string>

#include "voskar/designer/c64_panel.h"
#include "voskar/designer/designer.h"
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

std::string ViewFileName() { return ViewSaveFilename; }

void SaveWithNote(char digit) {
  std::string error;
  if (SaveView(digit, error)) {
    Note(ViewFileName() + " saved");
  } else {
    Note(ViewFileName() + " NOT saved: " + error);
  }
}

void LoadWithNote(char digit) {
  const bool found = LoadView(digit);
  Note(ViewFileName() + (found ? " loaded" : " not found, nothing loaded"));
}

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "$%04X", value & 0xFFFFu);
  return text;
}

void DumpWithNote() {
  const DumpResult result = DumpAll();
  if (!result.written) {
    Note("table.dat NOT written: " + result.error);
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

constexpr std::array<KeyCommand, 44> kKeyCommands = {{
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
    {'I', [] { StepSubSquare(FSmlY, mapy, 1); }},
    {'K', [] { StepSubSquare(FSmlY, mapy, -1); }},
    {'L', [] { StepSubSquare(FSmlX, mapx, 1); }},
    {'J', [] { StepSubSquare(FSmlX, mapx, -1); }},
    {'i', [] { StepAlongHeading(1); }},
    {'k', [] { StepAlongHeading(-1); }},
    {'l', [] { StepAcrossHeading(1); }},
    {'j', [] { StepAcrossHeading(-1); }},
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
}};

}  // namespace

bool ApplyKey(int key) {
  if (key == graphics::kKeyEsc) return false;
  // The note tells what the last key did; keys without one leave it empty.
  Note("");
  for (const KeyCommand& command : kKeyCommands) {
    if (command.key == key) command.apply();
  }
  return true;
}

}  // namespace voskar
