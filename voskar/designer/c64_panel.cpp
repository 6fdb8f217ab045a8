// The C64 panel's cells, note and legend, and the key list.
#include "voskar/designer/c64_panel.h"

#include "c64/screen/colours.h"
#include "voskar/screen/c64_screen.h"

namespace voskar {

graphics::C64Cells C64CellsNow() {
  graphics::C64Cells cells{};
  for (int16_t y = 0; y < kC64Rows; ++y) {
    for (int16_t x = 0; x < kC64Columns; ++x) {
      cells[static_cast<size_t>(y) * kC64Columns + x] = c64::VoskarToC64(C64PaintedColour(x, y));
    }
  }
  return cells;
}

void ShowC64Panel() {
  graphics::SetC64CellSource([](graphics::C64Cells& cells) { cells = C64CellsNow(); });
  graphics::SetPanelLegend(KeyLegend());
  graphics::SetPanelNote("");
}

void Note(const std::string& text) { graphics::SetPanelNote(text); }

const std::vector<std::string>& KeyLegend() {
  static const std::vector<std::string> kLegend = {
      "Keys (upper and lower case differ)",
      "i k   step forward, back",
      // l steps by the heading's step with x and y exchanged: sideways only near the axes.
      "l  right near 6 18, left near 0 12,",
      "   as i near 3 15, as k near 9 21",
      "j  the opposite ('near': heading +-1)",
      "I K J L  sub-square, into the next cell",
      "x X y Y  sub-square    r R  turn 15 deg",
      "s S scale  v V angle  z Z eye  a A ahead",
      "w W h H  stretch the grid",
      "c clip  n round  e weed  f wire  p pause",
      "1-5 F1-F5 load  !@#$% Shift+F1-F5 save",
      "~ dump  Enter clear  space clear always",
      "m map mode  b walls solid/open  Esc quit",
      "Ctrl-Z undo  Ctrl-Y redo  Ctrl-S save",
  };
  return kLegend;
}

const char* KeyList() {
  return "Keys (upper and lower case are different keys):\n"
         "  i / k        step forward / back along the heading\n"
         "  l / j        step by the heading's step with x and y exchanged; by the heading\n"
         "               (R on the status line): 5-7 and 17-19 right / left, 23-1 and\n"
         "               11-13 left / right, 2-4 and 14-16 forward / back (as i / k),\n"
         "               8-10 and 20-22 back / forward (as k / i)\n"
         "  I K L J      sub-square +y, -y, +x, -x, carrying into the next cell\n"
         "  x X / y Y    sub-square x / y + 1, - 1, staying in the cell\n"
         "  r / R        heading + 1 / - 1 (24 steps of 15 degrees)\n"
         "  s / S        Scale + 30 / - 30\n"
         "  v / V        ViewAngle * 1.3 / / 1.3\n"
         "  z / Z        EyeZLoc + 1 / - 1\n"
         "  a / A        SeeAhead + 1 / - 1\n"
         "  w W / h H    GridScalingW / GridScalingH + 1, - 1\n"
         "  c            clipping on / off\n"
         "  n            rounding on / off\n"
         "  e            weeding on / off\n"
         "  f            wire frame on / off\n"
         "  p            pause after each wall drawn (then: space no more pauses, p off, Esc quit)\n"
         "  1 to 5       load view1.sav to view5.sav (or F1 to F5)\n"
         "  ! @ # $ %    save view1.sav to view5.sav (the shifted 1 to 5, or Shift+F1 to F5)\n"
         "  ~            dump the 30 views to table.dat\n"
         "  Enter        clear the screen once\n"
         "  space        clear the screen before every redraw, on / off\n"
         "  m            map mode on / off (below)\n"
         "  b            solid walls on / off: a step into a block is refused, as in the game\n"
         "  Ctrl-Z       undo the last edit of the map (Ctrl-Y or Ctrl-Shift-Z: redo)\n"
         "  Ctrl-S       save the map to its file (no file yet: the name is asked for)\n"
         "  Ctrl-R       read the map's file again\n"
         "  Esc          quit (during the dump's tones too: table.dat is then left as it was)\n"
         "In map mode (m) the keys edit the map at a cursor:\n"
         "  i k j l      cursor up (+y), down, left (-x), right; the arrow keys too\n"
         "  I K J L      the same, painting the cell moved to in the colour chosen\n"
         "  space / x    paint the cursor's cell / clear it to open floor (Backspace too)\n"
         "  . 1-9 A-F    choose the colour: floor, or a block colour as map files write it\n"
         "  s / S        the start at the cursor / where you stand, with your heading\n"
         "  r / R        turn the start left / right\n"
         "  e            the exit at the cursor (again: no exit)\n"
         "  N            empty the map: no blocks, no start, no exit\n"
         "  g            stand in the cursor's cell\n"
         "  m            back to the designer's keys\n"
         "The mouse on the map: the left button paints in the colour chosen on the palette, the\n"
         "right one clears; with S (the start tool) a press sets the start and a drag turns it,\n"
         "with E (the exit tool) a press sets the exit and the right button takes it away.\n";
}

}  // namespace voskar
