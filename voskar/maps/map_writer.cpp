// Writing map files: a map read from a file is written over that file's own lines, so that
// its comments, blank lines and spelling stay; a map made in memory gets the comments that
// explain the format.
#include <string>

#include "voskar/maps/map_file.h"
#include "voskar/maps/map_syntax.h"

namespace voskar::maps {

namespace {

// Written rows start in this column, so that a comment above them can mark their columns.
constexpr int kRowIndent = 4;

// Before the start line of a map that has no start: the line is a comment then.
constexpr const char* kNoStartYet = "; no start yet: ";

// ";   |       |       |       |      |": a mark above x = -16, -8, 0, 8 and 15.
std::string Ruler() {
  std::string ruler = ";" + std::string(kRowIndent - 1, ' ');
  for (int x = 0; x < kMapSide; ++x) ruler += x % 8 == 0 || x == kMapSide - 1 ? '|' : ' ';
  return ruler;
}

std::string ExplainedText(const MazeMap& map, bool hasStart) {
  std::string text =
      "; A maze for VOSKAR and the maze game: 32 rows of 32 cells, one character a cell.\n"
      "; '.' is open floor; 1-9 and A-F are a block in that colour of VOSKAR's palette:\n"
      ";   1 blue  2 green  3 cyan  4 red  5 magenta  6 brown  7 light grey  8 dark grey\n"
      ";   9 light blue  A light green  B light cyan  C light red  D light magenta  E yellow  F white\n"
      "; The map is seen from above: the first row is map y = 15, the last y = -16; the\n"
      "; first character of a row is map x = -16, the last x = 15. So +x runs to the right\n"
      "; and +y up the page; heading 0 looks right, 6 up, 12 left and 18 down (turning left\n"
      "; adds one). The map wraps at its edges: x = 15 lies beside x = -16.\n"
      ";\n"
      "; start X Y HEADING [SX SY]  the start cell, the heading (0-23) and the sub-square\n"
      ";                            of the cell (0-2 each, 0 0 its low-x, low-y corner)\n"
      "; exit X Y                   the cell that ends the game (no exit line: no exit)\n"
      "; name TEXT                  the maze's name, up to 40 characters (no name line: none)\n\n";
  text += (hasStart ? "" : kNoStartYet) + StartLine(map.start) + "\n";
  if (map.hasExit) text += ExitLine(map.exit) + "\n";
  if (!map.name.empty()) text += NameLine(map.name) + "\n";
  text += "\n" + Ruler() + "   x = -16, -8, 0, 8 and 15\n";
  for (int row = kMapSide - 1; row >= 0; --row) {
    text += std::string(kRowIndent, ' ');
    for (int x = 0; x < kMapSide; ++x) text += CellCharacter(map.cells[row][x]);
    text += "   ; y = " + std::to_string(row + kLowestCoordinate) + "\n";
  }
  return text;
}

// A row as the file had it, with the cells that changed in the writer's spelling.
std::string RowLine(const MapSourceLine& line, const MazeMap& map) {
  std::string text = line.text;
  const auto& cells = map.cells[kMapSide - 1 - line.row];
  for (int x = 0; x < kMapSide; ++x) {
    char& c = text[line.valueAt + static_cast<size_t>(x)];
    if (CellValue(c) != cells[x]) c = CellCharacter(cells[x]);
  }
  return text;
}

// A keyword line as the file had it while its values are as read; else the values in the
// writer's spelling, with the line's indent and comment.
std::string KeywordLine(const MapSourceLine& line, const std::string& now) {
  if (now == line.readAs) return line.text;
  return line.text.substr(0, line.valueAt) + now + line.text.substr(line.restAt);
}

// A keyword line whose value has gone: only its comment stays, if it had one.
void DropKeyword(const MapSourceLine& line, std::string& text) {
  const size_t comment = line.text.find(';', line.restAt);
  if (comment != std::string::npos) text += line.text.substr(0, line.valueAt) + line.text.substr(comment) + "\n";
}

std::string SourceText(const MazeMap& map, bool hasStart) {
  bool exitWritten = false, nameWritten = false;
  for (const MapSourceLine& line : map.source) {
    exitWritten |= line.kind == MapSourceLine::Kind::kExit && map.hasExit;
    nameWritten |= line.kind == MapSourceLine::Kind::kName && !map.name.empty();
  }
  std::string text;
  for (const MapSourceLine& line : map.source) {
    switch (line.kind) {
      case MapSourceLine::Kind::kText: text += line.text + "\n"; break;
      case MapSourceLine::Kind::kRow: text += RowLine(line, map) + "\n"; break;
      case MapSourceLine::Kind::kStart:
        text += (hasStart ? "" : kNoStartYet) + KeywordLine(line, StartLine(map.start)) + "\n";
        // An exit or a name the file did not have goes after the start.
        if (map.hasExit && !exitWritten) text += ExitLine(map.exit) + "\n";
        if (!map.name.empty() && !nameWritten) text += NameLine(map.name) + "\n";
        break;
      case MapSourceLine::Kind::kExit:
        if (map.hasExit) {
          text += KeywordLine(line, ExitLine(map.exit)) + "\n";
        } else {
          DropKeyword(line, text);
        }
        break;
      case MapSourceLine::Kind::kName:
        if (!map.name.empty()) {
          text += KeywordLine(line, NameLine(map.name)) + "\n";
        } else {
          DropKeyword(line, text);
        }
        break;
    }
  }
  return text;
}

}  // namespace

std::string FormatMapText(const MazeMap& map, bool hasStart) {
  return map.source.empty() ? ExplainedText(map, hasStart) : SourceText(map, hasStart);
}

}  // namespace voskar::maps
