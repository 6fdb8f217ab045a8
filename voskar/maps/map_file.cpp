// Reading and writing map files. A line is blank, a ';' comment, a picture row (its first
// character a cell) or a keyword line ("start", "exit"), each perhaps ending in a comment.
#include "voskar/maps/map_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace voskar::maps {

namespace {

// A map file is a few kilobytes; anything far larger is not one (and /dev/zero never ends).
constexpr size_t kLargestFile = 1 << 20;

constexpr char kCellCharacters[] = ".123456789ABCDEF";

// The value of a cell character, or nothing. '0' is open floor too.
std::optional<int8_t> CellValue(char c) {
  if (c == '.' || c == '0') return 0;
  if (c >= '1' && c <= '9') return static_cast<int8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<int8_t>(c - 'A' + 10);
  return std::nullopt;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A character as a message shows it: 'x', or the byte in hexadecimal when it does not print.
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte <= 0x7E) return std::string("'") + c + "'";
  char text[16];
  std::snprintf(text, sizeof text, "byte $%02X", byte);
  return text;
}

// One line of the file and the reader's place in it.
struct Line {
  std::string text;
  int number = 0;
  size_t at = 0;  // index of the next character

  int Column() const { return static_cast<int>(at) + 1; }
  bool AtEnd() const { return at >= text.size(); }
  char Peek() const { return AtEnd() ? '\0' : text[at]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text[at])) ++at;
  }
  bool RestIsComment() {
    SkipBlanks();
    return AtEnd() || text[at] == ';';
  }
};

// The whole reading: the file's name for messages, what has been read so far, the first fault.
struct Reader {
  std::string fileName;
  MazeMap map;
  int rows = 0;
  int startLine = 0, startColumn = 0;  // where the start line's cell is (0: none yet)
  int exitLine = 0, exitColumn = 0;
  std::string message;

  bool Fail(int line, int column, const std::string& what) {
    message = fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
    return false;
  }
  bool Fail(const Line& line, const std::string& what) { return Fail(line.number, line.Column(), what); }
};

const char* const kCellHelp =
    "(a cell is '.' for open floor, or 1-9 or A-F for a block of that colour)";

bool UnknownCharacter(Reader& r, const Line& line) {
  return r.Fail(line, "unknown character " + Shown(line.Peek()) + " in the map " + kCellHelp);
}

// row = cell{32} [";" comment]
bool ReadRow(Reader& r, Line& line) {
  if (r.rows == kMapSide) return r.Fail(line, "a 33rd row: the map has 32 rows of 32 cells");
  // The picture is the maze seen from above: its first row is the highest y.
  auto& cells = r.map.cells[kMapSide - 1 - r.rows];
  for (int x = 0; x < kMapSide; ++x, ++line.at) {
    const std::optional<int8_t> value = CellValue(line.Peek());
    if (value) {
      cells[x] = *value;
      continue;
    }
    if (line.AtEnd() || IsBlank(line.Peek()) || line.Peek() == ';') {
      return r.Fail(line, "this row has " + std::to_string(x) + " cells; a row has 32");
    }
    return UnknownCharacter(r, line);
  }
  if (CellValue(line.Peek())) return r.Fail(line, "this row has more than 32 cells; a row has 32");
  if (!line.RestIsComment()) return UnknownCharacter(r, line);
  ++r.rows;
  return true;
}

// number = ["-" | "+"] digit{1,4}, within [low, high]
bool ReadNumber(Reader& r, Line& line, int low, int high, const char* what, int16_t& value) {
  line.SkipBlanks();
  const size_t begin = line.at;
  const int column = line.Column();
  if (line.Peek() == '-' || line.Peek() == '+') ++line.at;
  long number = 0;
  size_t digits = 0;
  for (; IsDigit(line.Peek()) && digits < 6; ++line.at, ++digits) number = number * 10 + (line.Peek() - '0');
  if (line.text[begin] == '-') number = -number;
  const std::string range = " (" + std::to_string(low) + " to " + std::to_string(high) + ")";
  if (digits == 0 || IsDigit(line.Peek()) || !(line.AtEnd() || IsBlank(line.Peek()) || line.Peek() == ';')) {
    return r.Fail(line.number, column, std::string("expected ") + what + range);
  }
  if (number < low || number > high) {
    return r.Fail(line.number, column, std::string(what) + " " + std::to_string(number) + " is out of range" + range);
  }
  value = static_cast<int16_t>(number);
  return true;
}

bool ReadCell(Reader& r, Line& line, MapCell& cell) {
  return ReadNumber(r, line, kLowestCoordinate, kLowestCoordinate + kMapSide - 1, "a map x", cell.x) &&
         ReadNumber(r, line, kLowestCoordinate, kLowestCoordinate + kMapSide - 1, "a map y", cell.y);
}

// Notes where a keyword line's cell begins; a second line of the kind is a fault at its word.
bool OnlyOnce(Reader& r, const Line& line, int wordColumn, int& seenOn, int& seenColumn, const char* word) {
  if (seenOn != 0) {
    return r.Fail(line.number, wordColumn,
                  std::string("a second ") + word + " line (the first is line " + std::to_string(seenOn) + ")");
  }
  seenOn = line.number;
  seenColumn = line.Column();
  return true;
}

// start = "start" x y heading [sx sy]
bool ReadStart(Reader& r, Line& line, int wordColumn) {
  line.SkipBlanks();
  if (!OnlyOnce(r, line, wordColumn, r.startLine, r.startColumn, "start")) return false;
  MapStart start;
  if (!ReadCell(r, line, start.cell) || !ReadNumber(r, line, 0, kHeadings - 1, "a heading", start.heading)) {
    return false;
  }
  if (!line.RestIsComment()) {
    if (!ReadNumber(r, line, 0, kSubSquares - 1, "a sub-square x", start.subX) ||
        !ReadNumber(r, line, 0, kSubSquares - 1, "a sub-square y", start.subY)) {
      return false;
    }
  }
  if (!line.RestIsComment()) return r.Fail(line, "the start line ends after the sub-square");
  r.map.start = start;
  return true;
}

// exit = "exit" x y
bool ReadExit(Reader& r, Line& line, int wordColumn) {
  line.SkipBlanks();
  if (!OnlyOnce(r, line, wordColumn, r.exitLine, r.exitColumn, "exit")) return false;
  if (!ReadCell(r, line, r.map.exit)) return false;
  if (!line.RestIsComment()) return r.Fail(line, "the exit line ends after the cell");
  r.map.hasExit = true;
  return true;
}

bool ReadKeywordLine(Reader& r, Line& line) {
  const size_t begin = line.at;
  while (IsLetter(line.Peek())) ++line.at;
  const std::string word = line.text.substr(begin, line.at - begin);
  const int wordColumn = static_cast<int>(begin) + 1;
  if (word == "start") return ReadStart(r, line, wordColumn);
  if (word == "exit") return ReadExit(r, line, wordColumn);
  line.at = begin;
  return r.Fail(line, "unknown word '" + word + "' (a line holds a row of 32 cells, \"start X Y HEADING\", "
                      "\"exit X Y\" or a ';' comment)");
}

bool ReadLine(Reader& r, Line& line) {
  if (line.RestIsComment()) return true;
  if (CellValue(line.Peek())) return ReadRow(r, line);
  if (IsLetter(line.Peek())) return ReadKeywordLine(r, line);
  return UnknownCharacter(r, line);
}

std::string CellName(const MapCell& cell) {
  return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// What can be told only once the whole file is read: the rows, the start, the exit.
bool CheckWhole(Reader& r, int lastLine, int endColumn) {
  if (r.rows < kMapSide) {
    return r.Fail(lastLine, endColumn, "the map ends after " + std::to_string(r.rows) + " rows; it has 32");
  }
  if (r.startLine == 0) return r.Fail(lastLine, endColumn, "no start line (start X Y HEADING)");
  const MapCell& start = r.map.start.cell;
  if (CellAt(r.map, start.x, start.y) != 0) {
    return r.Fail(r.startLine, r.startColumn, "the start cell " + CellName(start) + " is inside a block");
  }
  if (!r.map.hasExit) return true;
  if (CellAt(r.map, r.map.exit.x, r.map.exit.y) != 0) {
    return r.Fail(r.exitLine, r.exitColumn, "the exit cell " + CellName(r.map.exit) + " is inside a block");
  }
  if (r.map.exit == start) return r.Fail(r.exitLine, r.exitColumn, "the exit is the start cell");
  return true;
}

// The text without what DOS and Windows editors add: a byte-order mark before it, Ctrl-Z after.
std::string EditorsText(const std::string& text) {
  const size_t begin = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  const size_t end = text.find('\x1A', begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    begin = end + 1;
  }
  return lines;
}

// Written rows start in this column, so that a comment above them can mark their columns.
constexpr int kRowIndent = 4;

// ";   |       |       |       |      |": a mark above x = -16, -8, 0, 8 and 15.
std::string Ruler() {
  std::string ruler = ";" + std::string(kRowIndent - 1, ' ');
  for (int x = 0; x < kMapSide; ++x) ruler += x % 8 == 0 || x == kMapSide - 1 ? '|' : ' ';
  return ruler;
}

}  // namespace

bool ParseMapText(const std::string& text, const std::string& fileName, MazeMap& map, std::string& message) {
  Reader r;
  r.fileName = fileName;
  const std::vector<std::string> lines = SplitLines(EditorsText(text));
  for (size_t i = 0; i < lines.size(); ++i) {
    Line line{lines[i], static_cast<int>(i) + 1, 0};
    if (!ReadLine(r, line)) {
      message = r.message;
      return false;
    }
  }
  const int lastLine = lines.empty() ? 1 : static_cast<int>(lines.size());
  const int endColumn = lines.empty() ? 1 : static_cast<int>(lines.back().size()) + 1;
  if (!CheckWhole(r, lastLine, endColumn)) {
    message = r.message;
    return false;
  }
  map = r.map;
  return true;
}

bool ReadMapFile(const std::string& path, MazeMap& map, std::string& message) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    message = path + ": cannot be read: " + std::strerror(errno != 0 ? errno : EIO);
    return false;
  }
  std::string text;
  char buffer[4096];
  size_t n;
  while (text.size() <= kLargestFile && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  if (failed) {
    message = path + ": cannot be read: " + std::strerror(error != 0 ? error : EIO);
    return false;
  }
  if (text.size() > kLargestFile) {
    message = path + ": cannot be read: larger than a megabyte, so not a map file";
    return false;
  }
  return ParseMapText(text, path, map, message);
}

std::string FormatMapText(const MazeMap& map) {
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
      "; exit X Y                   the cell that ends the game (no exit line: no exit)\n\n";
  const MapStart& s = map.start;
  text += "start " + std::to_string(s.cell.x) + " " + std::to_string(s.cell.y) + " " +
          std::to_string(s.heading) + " " + std::to_string(s.subX) + " " + std::to_string(s.subY) + "\n";
  if (map.hasExit) {
    text += "exit " + std::to_string(map.exit.x) + " " + std::to_string(map.exit.y) + "\n";
  }
  text += "\n" + Ruler() + "   x = -16, -8, 0, 8 and 15\n";
  for (int row = kMapSide - 1; row >= 0; --row) {
    text += std::string(kRowIndent, ' ');
    for (int x = 0; x < kMapSide; ++x) text += kCellCharacters[map.cells[row][x] & 15];
    text += "   ; y = " + std::to_string(row + kLowestCoordinate) + "\n";
  }
  return text;
}

}  // namespace voskar::maps
