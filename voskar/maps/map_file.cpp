// Reading map files. A line is blank, a ';' comment, a picture row (its first character a
// cell) or a keyword line ("start", "exit", "name"), each perhaps ending in a comment. Every
// line is kept with the map, so that the map written again keeps the file's comments.
#include "voskar/maps/map_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "voskar/maps/map_syntax.h"
#include "voskar/maps/playable.h"

namespace voskar::maps {

namespace {

// A map file is a few kilobytes; anything far larger is not one (and /dev/zero never ends).
constexpr size_t kLargestFile = 1 << 20;

constexpr char kDosEndOfFile = '\x1A';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCell(char c) { return CellValue(c).has_value(); }

// A character as a message shows it: 'x', or the byte in hexadecimal when it does not print.
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte <= 0x7E) return std::string("'") + c + "'";
  if (c == '\t') return "a tab";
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
  char PeekAt(size_t i) const { return i < text.size() ? text[i] : '\0'; }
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
  int nameLine = 0, nameColumn = 0;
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

// How many cell characters stand together from `from` on.
size_t CellsFrom(const Line& line, size_t from) {
  size_t end = from;
  while (IsCell(line.PeekAt(end))) ++end;
  return end - from;
}

// A row that stops short at a blank or a ';' (line.at): the cells that go on after it show
// that the row was cut in two, not left short.
bool ShortRow(Reader& r, const Line& line, int cells) {
  const std::string after = " after " + std::to_string(cells) + (cells == 1 ? " cell" : " cells");
  if (line.Peek() == ';') {
    // The ';' stands in a cell's place or between two cells.
    if (CellsFrom(line, line.at + 1) + 1 >= static_cast<size_t>(kMapSide - cells)) {
      return r.Fail(line, "a ';' inside the row" + after +
                              " (it begins a comment; a row's 32 cells stand before any comment)");
    }
  } else if (IsBlank(line.Peek())) {
    size_t next = line.at;
    while (IsBlank(line.PeekAt(next))) ++next;
    if (IsCell(line.PeekAt(next))) {
      return r.Fail(line, std::string(line.Peek() == '\t' ? "a tab" : "a blank") + " inside the row" + after +
                              " (a row's 32 cells stand together)");
    }
  }
  return r.Fail(line, "this row has " + std::to_string(cells) + " cells; a row has 32");
}

// row = cell{32} [";" comment]
bool ReadRow(Reader& r, Line& line, MapSourceLine& kept) {
  if (r.rows == kMapSide) return r.Fail(line, "a 33rd row: the map has 32 rows of 32 cells");
  kept.kind = MapSourceLine::Kind::kRow;
  kept.valueAt = line.at;
  kept.row = r.rows;
  // The picture is the maze seen from above: its first row is the highest y.
  auto& cells = r.map.cells[kMapSide - 1 - r.rows];
  for (int x = 0; x < kMapSide; ++x, ++line.at) {
    const std::optional<int8_t> value = CellValue(line.Peek());
    if (value) {
      cells[x] = *value;
      continue;
    }
    if (line.AtEnd() || IsBlank(line.Peek()) || line.Peek() == ';') return ShortRow(r, line, x);
    return UnknownCharacter(r, line);
  }
  if (IsCell(line.Peek())) return r.Fail(line, "this row has more than 32 cells; a row has 32");
  kept.restAt = line.at;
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
  if (line.PeekAt(begin) == '-') number = -number;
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

// Notes where a keyword line's value begins; a second line of the kind is a fault at its word.
bool OnlyOnce(Reader& r, const Line& line, int wordColumn, int& seenOn, int& seenColumn, const char* word) {
  if (seenOn != 0) {
    return r.Fail(line.number, wordColumn,
                  std::string("a second ") + word + " line (the first is line " + std::to_string(seenOn) + ")");
  }
  seenOn = line.number;
  seenColumn = line.Column();
  return true;
}

// Where a keyword line's values, from `begin` on, end: its blanks before a comment are the
// comment's.
size_t RestOf(const Line& line, size_t begin) {
  size_t end = line.at;
  while (end > begin && IsBlank(line.text[end - 1])) --end;
  return end;
}

// start = "start" x y heading [sx sy]
bool ReadStart(Reader& r, Line& line, int wordColumn, MapSourceLine& kept) {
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
  kept.kind = MapSourceLine::Kind::kStart;
  kept.readAs = StartLine(start);
  return true;
}

// exit = "exit" x y
bool ReadExit(Reader& r, Line& line, int wordColumn, MapSourceLine& kept) {
  line.SkipBlanks();
  if (!OnlyOnce(r, line, wordColumn, r.exitLine, r.exitColumn, "exit")) return false;
  if (!ReadCell(r, line, r.map.exit)) return false;
  if (!line.RestIsComment()) return r.Fail(line, "the exit line ends after the cell");
  r.map.hasExit = true;
  kept.kind = MapSourceLine::Kind::kExit;
  kept.readAs = ExitLine(r.map.exit);
  return true;
}

// name = "name" character{1,40}, up to a comment; blanks around it are not part of it.
bool ReadName(Reader& r, Line& line, int wordColumn, MapSourceLine& kept) {
  line.SkipBlanks();
  if (!OnlyOnce(r, line, wordColumn, r.nameLine, r.nameColumn, "name")) return false;
  const size_t begin = line.at;
  while (!line.AtEnd() && line.Peek() != ';') {
    if (!IsNameCharacter(line.Peek()) && !IsBlank(line.Peek())) {
      return r.Fail(line, Shown(line.Peek()) + " cannot be shown on the C64 (a name holds letters, digits, "
                              "blanks and ! \" # $ % & ' ( ) * + , - . / : < = > ? @ [ ])");
    }
    ++line.at;
  }
  line.at = RestOf(line, begin);
  const std::string name = line.text.substr(begin, line.at - begin);
  if (name.empty()) return r.Fail(line, "the name line has no name (name TEXT)");
  if (name.find('\t') != std::string::npos) {
    return r.Fail(line.number, static_cast<int>(begin + name.find('\t')) + 1, "a tab in the name (blanks only)");
  }
  if (name.size() > kLongestMapName) {
    return r.Fail(line.number, static_cast<int>(begin + kLongestMapName) + 1,
                  "a name of " + std::to_string(name.size()) + " characters is too long (" +
                      std::to_string(kLongestMapName) + " at most: one row of the C64's screen)");
  }
  r.map.name = name;
  kept.kind = MapSourceLine::Kind::kName;
  kept.readAs = NameLine(name);
  return true;
}

bool ReadKeywordLine(Reader& r, Line& line, MapSourceLine& kept) {
  const size_t begin = line.at;
  while (IsLetter(line.Peek())) ++line.at;
  const std::string word = line.text.substr(begin, line.at - begin);
  const int wordColumn = static_cast<int>(begin) + 1;
  const char* const forms[][2] = {{"start", "start X Y HEADING"}, {"exit", "exit X Y"}, {"name", "name TEXT"}};
  for (const auto& form : forms) {
    if (word != form[0]) continue;
    if (!line.AtEnd() && !IsBlank(line.Peek()) && line.Peek() != ';') {
      return r.Fail(line, "after '" + word + "' a blank is needed (" + form[1] + ")");
    }
    kept.valueAt = begin;
    bool read = false;
    if (word == "start") read = ReadStart(r, line, wordColumn, kept);
    if (word == "exit") read = ReadExit(r, line, wordColumn, kept);
    if (word == "name") read = ReadName(r, line, wordColumn, kept);
    kept.restAt = RestOf(line, begin);
    return read;
  }
  line.at = begin;
  return r.Fail(line, "unknown word '" + word + "' (a line holds a row of 32 cells, \"start X Y HEADING\", "
                      "\"exit X Y\", \"name TEXT\" or a ';' comment)");
}

bool ReadLine(Reader& r, Line& line, MapSourceLine& kept) {
  const size_t endMark = line.text.find(kDosEndOfFile);
  if (endMark != std::string::npos) {
    line.at = endMark;
    return r.Fail(line, "a Ctrl-Z (the DOS end-of-file mark) with more of the file after it");
  }
  if (line.RestIsComment()) return true;
  if (IsCell(line.Peek())) return ReadRow(r, line, kept);
  if (IsLetter(line.Peek())) return ReadKeywordLine(r, line, kept);
  return UnknownCharacter(r, line);
}

// What can be told only once the whole file is read: the rows, the start, then the rules a
// playable map keeps, at the line they are about.
bool CheckWhole(Reader& r, int lastLine, int endColumn) {
  if (r.rows < kMapSide) {
    return r.Fail(lastLine, endColumn, "the map ends after " + std::to_string(r.rows) + " rows; it has 32");
  }
  if (r.startLine == 0) return r.Fail(lastLine, endColumn, "no start line (start X Y HEADING)");
  bool atExit = false;
  const std::string fault = UnplayableBecause(r.map, true, atExit);
  if (fault.empty()) return true;
  return atExit ? r.Fail(r.exitLine, r.exitColumn, fault) : r.Fail(r.startLine, r.startColumn, fault);
}

// The text without the byte-order mark that Windows editors put before it, and the Ctrl-Z
// that DOS editors put after it (with whatever line ends or further Ctrl-Zs follow that). A
// Ctrl-Z with more text after it stays, for the reader to name.
std::string EditorsText(const std::string& text) {
  const size_t begin = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  const size_t end = text.find(kDosEndOfFile, begin);
  if (end == std::string::npos || text.find_first_not_of("\x1A\r\n", end) != std::string::npos) {
    return text.substr(begin);
  }
  return text.substr(begin, end - begin);
}

// Lines end in LF, CR LF or a CR alone (as old Macintosh editors wrote them).
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(begin, end - begin));
    begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

bool ParseMapText(const std::string& text, const std::string& fileName, MazeMap& map, std::string& message) {
  Reader r;
  r.fileName = fileName;
  const std::vector<std::string> lines = SplitLines(EditorsText(text));
  for (size_t i = 0; i < lines.size(); ++i) {
    Line line{lines[i], static_cast<int>(i) + 1, 0};
    MapSourceLine kept;
    kept.text = lines[i];
    if (!ReadLine(r, line, kept)) {
      message = r.message;
      return false;
    }
    r.map.source.push_back(std::move(kept));
  }
  const int lastLine = lines.empty() ? 1 : static_cast<int>(lines.size());
  const int endColumn = lines.empty() ? 1 : static_cast<int>(lines.back().size()) + 1;
  if (!CheckWhole(r, lastLine, endColumn)) {
    message = r.message;
    return false;
  }
  map = std::move(r.map);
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

}  // namespace voskar::maps
