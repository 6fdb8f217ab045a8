// Map files: every fault named by file, line and column; written maps read back the same.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "voskar/maps/map_file.h"

namespace voskar::maps {
namespace {

// A map file of open floor with a start line; `rows[i]` replaces picture row i (0: y = 15).
struct MapText {
  std::string head = "start 0 0 6\n";
  std::vector<std::string> rows = std::vector<std::string>(32, std::string(32, '.'));
  std::string tail;

  std::string Text() const {
    std::string text = head;
    for (const std::string& row : rows) text += row + "\n";
    return text + tail;
  }
};

// Row i of the picture with `cell` at map x.
std::string RowWith(int x, char cell) {
  std::string row(32, '.');
  row[x + 16] = cell;
  return row;
}

TEST(MapFileTest, ThePictureIsTheMazeSeenFromAbove) {
  MapText t;
  t.rows[0] = RowWith(-16, 'F');  // the top left: x = -16, y = 15
  t.rows[31] = RowWith(15, '1');  // the bottom right: x = 15, y = -16
  t.rows[15] = "..........9.....0..........ABCDE   ; trailing comment";
  MazeMap map;
  std::string message;
  ASSERT_TRUE(ParseMapText(t.Text(), "m.map", map, message)) << message;
  EXPECT_EQ(CellAt(map, -16, 15), 15);
  EXPECT_EQ(CellAt(map, 15, -16), 1);
  EXPECT_EQ(CellAt(map, -6, 0), 9);       // row 15 of the picture is y = 0
  EXPECT_EQ(CellAt(map, 0, 0), 0);        // '0' is open floor as '.' is
  EXPECT_EQ(CellAt(map, 15, 0), 14);
  EXPECT_EQ(CellAt(map, 16, 0), CellAt(map, -16, 0));  // the map wraps
  EXPECT_EQ(map.cells[31][0], 15);        // VOSKAR's array: [y + 16][x + 16]
  EXPECT_FALSE(map.hasExit);
}

TEST(MapFileTest, StartAndExitLines) {
  struct Case {
    const char* head;
    MapStart start;
    bool hasExit;
    MapCell exit;
  };
  const Case cases[] = {
      {"start 2 1 6\n", {{2, 1}, 6, 2, 0}, false, {}},  // sub-square: VOSKAR's initial (2, 0)
      {"  start  -16 15 23 0 2 ; a comment\nexit 15 -16\n", {{-16, 15}, 23, 0, 2}, true, {15, -16}},
      {"exit +3 -3\r\nstart 0 0 0 1 1\r\n", {{0, 0}, 0, 1, 1}, true, {3, -3}},  // CR LF, any order
      {"\xEF\xBB\xBFstart 1 1 1\n", {{1, 1}, 1, 2, 0}, false, {}},  // a byte-order mark
  };
  for (const Case& c : cases) {
    MapText t;
    t.head = c.head;
    MazeMap map;
    std::string message;
    ASSERT_TRUE(ParseMapText(t.Text(), "m.map", map, message)) << c.head << message;
    EXPECT_EQ(map.start.cell, c.start.cell) << c.head;
    EXPECT_EQ(map.start.heading, c.start.heading) << c.head;
    EXPECT_EQ(map.start.subX, c.start.subX) << c.head;
    EXPECT_EQ(map.start.subY, c.start.subY) << c.head;
    EXPECT_EQ(map.hasExit, c.hasExit) << c.head;
    if (c.hasExit) {
      EXPECT_EQ(map.exit, c.exit) << c.head;
    }
  }
}

TEST(MapFileTest, EachFaultIsNamedByLineAndColumn) {
  struct Case {
    const char* what;
    MapText text;
    const char* message;
  };
  auto with = [](auto change) {
    MapText t;
    change(t);
    return t;
  };
  const Case cases[] = {
      {"a row too short", with([](MapText& t) { t.rows[3].pop_back(); }),
       "bad.map:5:32: this row has 31 cells; a row has 32"},
      {"a row too long", with([](MapText& t) { t.rows[0] += "."; }),
       "bad.map:2:33: this row has more than 32 cells; a row has 32"},
      {"a short row before its comment", with([](MapText& t) { t.rows[1] = std::string(20, '.') + " ; x"; }),
       "bad.map:3:21: this row has 20 cells; a row has 32"},
      {"lower-case colour", with([](MapText& t) { t.rows[2][7] = 'a'; }),
       "bad.map:4:8: unknown character 'a' in the map (a cell is '.' for open floor, or 1-9 or A-F "
       "for a block of that colour)"},
      {"a letter beyond F", with([](MapText& t) { t.rows[31][31] = 'G'; }),
       "bad.map:33:32: unknown character 'G' in the map (a cell is '.' for open floor, or 1-9 or A-F "
       "for a block of that colour)"},
      {"a tab inside a row", with([](MapText& t) { t.rows[0][5] = '\t'; }),
       "bad.map:2:6: a tab inside the row after 5 cells (a row's 32 cells stand together)"},
      {"a blank inside a row", with([](MapText& t) { t.rows[2].insert(12, " "); }),
       "bad.map:4:13: a blank inside the row after 12 cells (a row's 32 cells stand together)"},
      {"blanks inside a row that is short too", with([](MapText& t) { t.rows[2] = "." + std::string(3, ' ') + std::string(20, '.'); }),
       "bad.map:4:2: a blank inside the row after 1 cell (a row's 32 cells stand together)"},
      {"a ';' inside a row", with([](MapText& t) { t.rows[4][10] = ';'; t.rows[4] += "   ; y = 11"; }),
       "bad.map:6:11: a ';' inside the row after 10 cells (it begins a comment; a row's 32 cells stand "
       "before any comment)"},
      {"a ';' inserted into a row", with([](MapText& t) { t.rows[4].insert(31, ";"); }),
       "bad.map:6:32: a ';' inside the row after 31 cells (it begins a comment; a row's 32 cells stand "
       "before any comment)"},
      {"a short row's comment that begins with a cell character", with([](MapText& t) { t.rows[4] = std::string(20, '.') + ";1 blue"; }),
       "bad.map:6:21: this row has 20 cells; a row has 32"},
      {"a byte that does not print", with([](MapText& t) { t.rows[0][0] = '\xC3'; }),
       "bad.map:2:1: unknown character byte $C3 in the map (a cell is '.' for open floor, or 1-9 or "
       "A-F for a block of that colour)"},
      {"text after a row", with([](MapText& t) { t.rows[0] += " x"; }),
       "bad.map:2:34: unknown character 'x' in the map (a cell is '.' for open floor, or 1-9 or A-F "
       "for a block of that colour)"},
      {"a 33rd row", with([](MapText& t) { t.rows.push_back(std::string(32, '.')); }),
       "bad.map:34:1: a 33rd row: the map has 32 rows of 32 cells"},
      {"too few rows", with([](MapText& t) { t.rows.resize(20); }),
       "bad.map:21:33: the map ends after 20 rows; it has 32"},
      {"no start", with([](MapText& t) { t.head = "; no start\n"; }),
       "bad.map:33:33: no start line (start X Y HEADING)"},
      {"a start inside a block", with([](MapText& t) { t.head = "start 2 1 6\n"; t.rows[14] = RowWith(2, '7'); }),
       "bad.map:1:7: the start cell (2, 1) is inside a block"},
      {"an exit inside a block", with([](MapText& t) { t.tail = "exit  -16 -16\n"; t.rows[31] = RowWith(-16, 'F'); }),
       "bad.map:34:7: the exit cell (-16, -16) is inside a block"},
      {"the exit on the start", with([](MapText& t) { t.tail = "exit 0 0\n"; }),
       "bad.map:34:6: the exit is the start cell"},
      {"two starts", with([](MapText& t) { t.tail = "\nstart 1 1 0\n"; }),
       "bad.map:35:1: a second start line (the first is line 1)"},
      {"two exits", with([](MapText& t) { t.tail = "exit 1 1\nexit 2 2\n"; }),
       "bad.map:35:1: a second exit line (the first is line 34)"},
      {"x out of range", with([](MapText& t) { t.head = "start 16 0 6\n"; }),
       "bad.map:1:7: a map x 16 is out of range (-16 to 15)"},
      {"heading out of range", with([](MapText& t) { t.head = "start 0 0 24\n"; }),
       "bad.map:1:11: a heading 24 is out of range (0 to 23)"},
      {"sub-square out of range", with([](MapText& t) { t.head = "start 0 0 6 3 0\n"; }),
       "bad.map:1:13: a sub-square x 3 is out of range (0 to 2)"},
      {"half a sub-square", with([](MapText& t) { t.head = "start 0 0 6 1\n"; }),
       "bad.map:1:14: expected a sub-square y (0 to 2)"},
      {"a missing number", with([](MapText& t) { t.head = "start 0\n"; }),
       "bad.map:1:8: expected a map y (-16 to 15)"},
      {"a number with letters", with([](MapText& t) { t.head = "start 0 1x 6\n"; }),
       "bad.map:1:9: expected a map y (-16 to 15)"},
      {"a huge number", with([](MapText& t) { t.head = "start 0 0 99999999999999999999\n"; }),
       "bad.map:1:11: expected a heading (0 to 23)"},
      {"too many numbers", with([](MapText& t) { t.head = "start 0 0 6 1 1 1\n"; }),
       "bad.map:1:17: the start line ends after the sub-square"},
      {"an exit with three numbers", with([](MapText& t) { t.tail = "exit 1 1 1\n"; }),
       "bad.map:34:10: the exit line ends after the cell"},
      {"a misspelt word", with([](MapText& t) { t.head = "strat 0 0 6\n"; }),
       "bad.map:1:1: unknown word 'strat' (a line holds a row of 32 cells, \"start X Y HEADING\", "
       "\"exit X Y\", \"name TEXT\" or a ';' comment)"},
      {"a start glued to its number", with([](MapText& t) { t.head = "start0 -9 6\n"; }),
       "bad.map:1:6: after 'start' a blank is needed (start X Y HEADING)"},
      {"a start glued to a sign", with([](MapText& t) { t.head = "start-1 0 6\n"; }),
       "bad.map:1:6: after 'start' a blank is needed (start X Y HEADING)"},
      {"an exit glued to its number", with([](MapText& t) { t.tail = "exit3 3\n"; }),
       "bad.map:34:5: after 'exit' a blank is needed (exit X Y)"},
      {"a name glued to a sign", with([](MapText& t) { t.tail = "name:Hall\n"; }),
       "bad.map:34:5: after 'name' a blank is needed (name TEXT)"},
      {"a name glued to its word", with([](MapText& t) { t.tail = "nameHall\n"; }),
       "bad.map:34:1: unknown word 'nameHall' (a line holds a row of 32 cells, \"start X Y HEADING\", "
       "\"exit X Y\", \"name TEXT\" or a ';' comment)"},
      {"a name too long", with([](MapText& t) { t.tail = "name " + std::string(41, 'N') + "\n"; }),
       "bad.map:34:46: a name of 41 characters is too long (40 at most: one row of the C64's screen)"},
      {"a name the C64 cannot show", with([](MapText& t) { t.tail = "name The_Hall\n"; }),
       "bad.map:34:9: '_' cannot be shown on the C64 (a name holds letters, digits, blanks and "
       "! \" # $ % & ' ( ) * + , - . / : < = > ? @ [ ])"},
      {"a name in another alphabet", with([](MapText& t) { t.tail = "name Stra\xC3\x9F" "e\n"; }),
       "bad.map:34:10: byte $C3 cannot be shown on the C64 (a name holds letters, digits, blanks and "
       "! \" # $ % & ' ( ) * + , - . / : < = > ? @ [ ])"},
      {"a tab in a name", with([](MapText& t) { t.tail = "name The\tHall\n"; }),
       "bad.map:34:9: a tab in the name (blanks only)"},
      {"a name line without a name", with([](MapText& t) { t.tail = "name   ; none\n"; }),
       "bad.map:34:8: the name line has no name (name TEXT)"},
      {"two names", with([](MapText& t) { t.head = "name One\n" + t.head; t.tail = "  name Two\n"; }),
       "bad.map:35:3: a second name line (the first is line 1)"},
      {"a Ctrl-Z with more after it", with([](MapText& t) { t.rows[20] = "....\x1A"; }),
       "bad.map:22:5: a Ctrl-Z (the DOS end-of-file mark) with more of the file after it"},
      {"a Ctrl-Z in a comment with more after it", with([](MapText& t) { t.head = "; notes\x1A\n" + t.head; }),
       "bad.map:1:8: a Ctrl-Z (the DOS end-of-file mark) with more of the file after it"},
      {"a stray sign", with([](MapText& t) { t.tail = "  # note\n"; }),
       "bad.map:34:3: unknown character '#' in the map (a cell is '.' for open floor, or 1-9 or A-F "
       "for a block of that colour)"},
  };
  for (const Case& c : cases) {
    MazeMap map = BuiltInMap();
    std::string message;
    EXPECT_FALSE(ParseMapText(c.text.Text(), "bad.map", map, message)) << c.what;
    EXPECT_EQ(message, c.message) << c.what;
    EXPECT_EQ(CellAt(map, -4, -5), 7) << c.what << ": the map was changed";
  }
}

// What DOS editors put after the text, a Ctrl-Z and perhaps more of them and line ends, is
// passed over; a Ctrl-Z with more text after it is named (see the faults above).
TEST(MapFileTest, ACtrlZAtTheEndIsPassedOver) {
  for (const char* end : {"\x1A", "\x1A\x1A\x1A", "\x1A\r\n", "\x1A\n\x1A"}) {
    MapText t;
    t.tail = end;
    MazeMap map;
    std::string message;
    EXPECT_TRUE(ParseMapText(t.Text(), "z.map", map, message)) << message;
  }
  MapText t;
  t.rows.pop_back();
  t.tail = "\x1A";
  MazeMap map;
  std::string message;
  EXPECT_FALSE(ParseMapText(t.Text(), "z.map", map, message));
  EXPECT_EQ(message, "z.map:32:33: the map ends after 31 rows; it has 32");
  t.tail = "\x1A" + std::string(32, '.') + "\n";
  EXPECT_FALSE(ParseMapText(t.Text(), "z.map", map, message));
  EXPECT_EQ(message, "z.map:33:1: a Ctrl-Z (the DOS end-of-file mark) with more of the file after it");
}

// Lines may end in LF, CR LF or a CR alone, and the ends may be mixed: the same map each time,
// and a fault on the same line.
TEST(MapFileTest, LineEndsOfEveryKind) {
  MapText t;
  t.head = "; a comment\nstart 1 2 3\n";
  t.rows[1] = RowWith(5, '9');
  const std::string lf = t.Text();
  MazeMap expected;
  std::string message;
  ASSERT_TRUE(ParseMapText(lf, "lf.map", expected, message)) << message;
  auto replaced = [&](const std::string& end, bool everyOther) {
    std::string text;
    int n = 0;
    for (char c : lf) text += c == '\n' && (!everyOther || n++ % 2 == 0) ? end : std::string(1, c);
    return text;
  };
  for (const std::string& text : {replaced("\r", false), replaced("\r\n", false), replaced("\r", true),
                                  replaced("\r\n", true)}) {
    MazeMap map;
    ASSERT_TRUE(ParseMapText(text, "cr.map", map, message)) << message;
    EXPECT_EQ(map.cells, expected.cells);
    EXPECT_EQ(map.start.cell, (MapCell{1, 2}));
    EXPECT_EQ(map.start.heading, 3);
  }
  t.rows[3] += ".";
  std::string bad = t.Text();
  for (char& c : bad) c = c == '\n' ? '\r' : c;
  MazeMap map;
  EXPECT_FALSE(ParseMapText(bad, "cr.map", map, message));
  EXPECT_EQ(message, "cr.map:6:33: this row has more than 32 cells; a row has 32");
}

TEST(MapFileTest, ANameLine) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {
      {"name The Long Hall\n", "The Long Hall"},
      {"  name   Level 2: \"Under\" [B] @ 100% ; a comment\n", "Level 2: \"Under\" [B] @ 100%"},
      {"name " "0123456789012345678901234567890123456789" "\n", "0123456789012345678901234567890123456789"},
      {"name x\t \n", "x"},
  };
  for (const auto& c : cases) {
    MapText t;
    t.tail = c.line;
    MazeMap map;
    std::string message;
    ASSERT_TRUE(ParseMapText(t.Text(), "n.map", map, message)) << message;
    EXPECT_EQ(map.name, c.name);
  }
  MazeMap map;
  std::string message;
  ASSERT_TRUE(ParseMapText(MapText().Text(), "n.map", map, message)) << message;
  EXPECT_EQ(map.name, "") << "no name line: no name";
}

TEST(MapFileTest, AnEmptyFileHasNoRows) {
  MazeMap map;
  std::string message;
  EXPECT_FALSE(ParseMapText("", "empty.map", map, message));
  EXPECT_EQ(message, "empty.map:1:1: the map ends after 0 rows; it has 32");
}

TEST(MapFileTest, AFileThatCannotBeRead) {
  MazeMap map;
  std::string message;
  EXPECT_FALSE(ReadMapFile(SCRATCH_DIR "/no such folder/x.map", map, message));
  EXPECT_EQ(message, SCRATCH_DIR "/no such folder/x.map: cannot be read: No such file or directory");
  EXPECT_FALSE(ReadMapFile("/", map, message));
  EXPECT_EQ(message, "/: cannot be read: Is a directory");
}

TEST(MapFileTest, TheWrittenBuiltInMapReadsBackTheSame) {
  MazeMap map;
  std::string message;
  ASSERT_TRUE(ParseMapText(FormatMapText(BuiltInMap()), "built-in.map", map, message)) << message;
  EXPECT_EQ(map.cells, BuiltInMap().cells);
  EXPECT_EQ(map.start.cell, (MapCell{2, 1}));
  EXPECT_EQ(map.start.heading, 6);
  EXPECT_EQ(map.start.subX, 2);
  EXPECT_EQ(map.start.subY, 0);
  EXPECT_FALSE(map.hasExit);
}

TEST(MapFileTest, TheWrittenTextShowsTheRoomAndTheRing) {
  const std::string text = FormatMapText(BuiltInMap());
  // y = 4, the room's far wall, and y = -10, the ring's middle row, as the file draws them.
  EXPECT_NE(text.find("\n    ............818181818...........   ; y = 4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n    .............8.4................   ; y = -10\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nstart 2 1 6 2 0\n"), std::string::npos);
  EXPECT_EQ(text.find("\nexit"), std::string::npos);
}

TEST(MapFileTest, AnExitAndEveryColourSurviveTheRoundTrip) {
  MazeMap map;
  for (int i = 0; i < 32 * 32; ++i) map.cells[i / 32][i % 32] = static_cast<int8_t>(i % 16);
  map.cells[0][0] = 0;
  map.start = {{-16, -16}, 13, 0, 1};
  map.hasExit = true;
  map.exit = {15, 15};
  map.cells[31][31] = 0;
  MazeMap read;
  std::string message;
  ASSERT_TRUE(ParseMapText(FormatMapText(map), "all.map", read, message)) << message;
  EXPECT_EQ(read.cells, map.cells);
  EXPECT_EQ(read.start.cell, map.start.cell);
  EXPECT_EQ(read.start.heading, 13);
  EXPECT_EQ(read.start.subY, 1);
  EXPECT_TRUE(read.hasExit);
  EXPECT_EQ(read.exit, map.exit);
}

// A map read from a file and written again is that file, line for line: comments, blank
// lines, indents, '0' cells and short start lines stay; only what changed is spelt anew.
TEST(MapFileTest, AMapWrittenAgainKeepsItsFilesLines) {
  MapText t;
  t.head = "\xEF\xBB\xBF; The hall, drawn by hand.\r\n\r\n  start -2 -3 6   ; where it begins\r\n"
           "exit 3 2 ; the way out\r\nname The Hall\r\n";
  t.rows[0] = "  " + std::string(16, '0') + std::string(16, '.') + "   ; y = 15";
  t.rows[13] = RowWith(-3, '2');
  for (std::string& row : t.rows) row += "\r";
  t.tail = "; the end\r\n\x1A";
  std::string lf = t.Text().substr(3);
  lf.erase(lf.size() - 1);
  for (size_t at; (at = lf.find('\r')) != std::string::npos;) lf.erase(at, 1);
  MazeMap map;
  std::string message;
  ASSERT_TRUE(ParseMapText(t.Text(), "h.map", map, message)) << message;
  EXPECT_EQ(FormatMapText(map), lf) << "as read: the file's own lines, with the writer's line ends";

  auto expect = [&](const char* what, MazeMap changed, std::string from, std::string to) {
    std::string want = lf;
    const size_t at = want.find(from);
    ASSERT_NE(at, std::string::npos) << what;
    want.replace(at, from.size(), to);
    const std::string text = FormatMapText(changed);
    EXPECT_EQ(text, want) << what;
    MazeMap again;
    ASSERT_TRUE(ParseMapText(text, "again.map", again, message)) << what << ": " << message;
    EXPECT_EQ(again.cells, changed.cells) << what;
    EXPECT_EQ(again.start.cell, changed.start.cell) << what;
    EXPECT_EQ(again.hasExit, changed.hasExit) << what;
    EXPECT_EQ(again.name, changed.name) << what;
  };
  MazeMap m = map;
  m.cells[15 + 16][-15 + 16] = 12;  // the second cell of the first row, once a '0'
  m.cells[15 + 16][15 + 16] = 1;
  expect("two cells", m, "  " + std::string(16, '0') + std::string(16, '.'),
         "  0C" + std::string(14, '0') + std::string(15, '.') + "1");
  m = map;
  m.start = {{1, 1}, 0, 2, 0};
  expect("a new start", m, "  start -2 -3 6   ;", "  start 1 1 0 2 0   ;");
  m = map;
  m.hasExit = false;
  expect("the exit gone, its comment kept", m, "exit 3 2 ; the way out\n", "; the way out\n");
  m = map;
  m.name.clear();
  expect("the name gone with its line", m, "name The Hall\n", "");
  m = map;
  m.name = "Another Hall";
  expect("a new name", m, "name The Hall\n", "name Another Hall\n");

  t.head = "start -2 -3 6\n";
  ASSERT_TRUE(ParseMapText(t.Text(), "h.map", map, message)) << message;
  map.hasExit = true;
  map.exit = {5, 5};
  map.name = "Added";
  const std::string text = FormatMapText(map);
  const std::string head = "start -2 -3 6\nexit 5 5\nname Added\n  0000";
  EXPECT_EQ(text.substr(0, head.size()), head)
      << "an exit and a name the file had not go after its start";
}

TEST(MapFileTest, AMapMadeInMemoryWritesItsName) {
  MazeMap map;
  map.name = "Hall";
  const std::string text = FormatMapText(map);
  EXPECT_NE(text.find("\nstart 0 0 0 2 0\nname Hall\n"), std::string::npos) << text;
  MazeMap again;
  std::string message;
  ASSERT_TRUE(ParseMapText(text, "m.map", again, message)) << message;
  EXPECT_EQ(again.name, "Hall");
}

}  // namespace
}  // namespace voskar::maps

namespace voskar::maps {
namespace {

// Damaged maps: every byte string reads as a map that writes and reads back the same, or
// gives one message with a line and a column inside the file.
TEST(MapFileTest, DamagedMapsGiveAMapOrOneMessage) {
  const std::string original = FormatMapText(BuiltInMap());
  const std::regex messageForm(R"(d\.map:([0-9]+):([0-9]+): [^\n]+)");
  static const char kBytes[] = "\n\r\t .;-+0123456789ABCDEFGstartexitnm\x1A\x80\xFF";
  std::mt19937 random(12);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = original;
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int c = 0; c < changes; ++c) {
      const size_t at = random() % (text.size() + 1);
      const char byte = kBytes[random() % (sizeof kBytes - 1)];
      switch (random() % 3) {
        case 0: text.insert(at, 1, byte); break;
        case 1: if (at < text.size()) text.erase(at, 1); break;
        default: if (at < text.size()) text[at] = byte; break;
      }
    }
    MazeMap map;
    std::string message;
    if (ParseMapText(text, "d.map", map, message)) {
      MazeMap again;
      ASSERT_TRUE(ParseMapText(FormatMapText(map), "again.map", again, message)) << message;
      EXPECT_EQ(again.cells, map.cells);
      EXPECT_EQ(CellAt(map, map.start.cell.x, map.start.cell.y), 0);
      continue;
    }
    ++refused;
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(message, parts, messageForm)) << message;
    // Lines end in LF, CR LF or CR.
    size_t lines = 1;
    for (size_t i = 0; i < text.size(); ++i) lines += text[i] == '\n' || (text[i] == '\r' && text.compare(i, 2, "\r\n") != 0);
    EXPECT_LE(std::stoul(parts[1]), lines) << message;
  }
  EXPECT_GT(refused, 1000);  // the damage mostly shows
}

// The complete file in docs/voskar.md, "Map files", reads as the manual says.
TEST(MapFileTest, TheManualsExampleIsAMap) {
  std::ifstream in(DOCS_DIR "/voskar.md");
  std::stringstream manual;
  manual << in.rdbuf();
  const std::string text = manual.str();
  const size_t section = text.find("\n## Map files\n");
  ASSERT_NE(section, std::string::npos);
  const size_t begin = text.find("```text\n", section);
  ASSERT_NE(begin, std::string::npos);
  const size_t end = text.find("```\n", begin + 8);
  MazeMap map;
  std::string message;
  ASSERT_TRUE(ParseMapText(text.substr(begin + 8, end - begin - 8), "voskar.md", map, message)) << message;
  EXPECT_EQ(map.start.cell, (MapCell{-2, -3}));
  EXPECT_EQ(map.start.heading, 6);
  EXPECT_EQ(map.exit, (MapCell{3, 2}));
  EXPECT_EQ(CellAt(map, -3, 2), 2);
  EXPECT_EQ(CellAt(map, 4, 2), 9);
}

}  // namespace
}  // namespace voskar::maps
