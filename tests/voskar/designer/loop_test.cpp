// The designer's loop: status lines, the key table, the settings files, discarded keys,
// pausing, the dump key, and graphics start-up.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "c64/screen/colours.h"
#include "designer_fixture.h"
#include "test_files.h"
#include "voskar/designer/c64_panel.h"
#include "voskar/graphics/panel.h"
#include "voskar/screen/c64_screen.h"
#include "voskar/designer/designer.h"
#include "voskar/designer/display.h"
#include "voskar/designer/preview.h"
#include "voskar/maze/console_hooks.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/map.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/draw.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/scripted_keys.h"

using namespace voskar;
using voskar_test::DesignerTest;
using voskar_test::TextRow;

namespace {

namespace gfx = voskar::graphics;

struct Position {
  int16_t FRot, FSmlX, FSmlY, mapx, mapy;
  bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << "(FRot " << p.FRot << ", FSmlX " << p.FSmlX << ", FSmlY " << p.FSmlY << ", mapx "
             << p.mapx << ", mapy " << p.mapy << ")";
}

Position Now() { return {FRot, FSmlX, FSmlY, mapx, mapy}; }

void SetPosition(const Position& p) {
  FRot = p.FRot;
  FSmlX = p.FSmlX;
  FSmlY = p.FSmlY;
  mapx = p.mapx;
  mapy = p.mapy;
}

using voskar_test::Slurp;
using voskar_test::Write;

TEST_F(DesignerTest, StatusLinesShowTheInitialSettings) {
  PrintStatusLines();
  EXPECT_EQ(TextRow(1), "(S[X],S[Y],[R]) = (1,-1,6) [S]cale: 100.0000  [V]iewAngle: 0.0000");
  EXPECT_EQ(TextRow(2), "WallHeight: 10  GridSize: 10  Eye[Z]Loc: -12   PolyRou[n]ding: ON");
  EXPECT_EQ(TextRow(3), "See[A]head: 87   Stretch Grid [W]/[H]:(82,72)  W[e]eding: YES");
  EXPECT_EQ(TextRow(4), "[ijkl]MapX,Y=(2,1)  Poly[C]lipping: ON");
  EXPECT_EQ(TextRow(5), "1-5=Load SHIFT+#=Save  \\=Dump   Wire[f]rame: OFF");
}

TEST_F(DesignerTest, StatusLinesFollowTheSettingsAndOverwriteEachOther) {
  rounding = weeding = clipping = 0;
  WireFrame = 1;
  FSmlX = 0;
  FRot = 23;
  Scale = 70;
  SeeAhead = -3;
  PrintStatusLines();
  rounding = weeding = clipping = 1;
  WireFrame = 0;
  PrintStatusLines();  // the shorter texts are padded so none of the longer ones shows through
  rounding = weeding = clipping = 0;
  WireFrame = 1;
  PrintStatusLines();
  EXPECT_EQ(TextRow(1), "(S[X],S[Y],[R]) = (-1,-1,23) [S]cale: 70.0000  [V]iewAngle: 0.0000");
  EXPECT_EQ(TextRow(2), "WallHeight: 10  GridSize: 10  Eye[Z]Loc: -12   PolyRou[n]ding: OFF");
  EXPECT_EQ(TextRow(3), "See[A]head: -3   Stretch Grid [W]/[H]:(82,72)  W[e]eding: NO");
  EXPECT_EQ(TextRow(4), "[ijkl]MapX,Y=(2,1)  Poly[C]lipping: OFF");
  EXPECT_EQ(TextRow(5), "1-5=Load SHIFT+#=Save  \\=Dump   Wire[f]rame: ON");
}

TEST_F(DesignerTest, PositionKeys) {
  const struct {
    const char* what;
    Position before;
    char key;
    Position after;
  } cases[] = {
      {"i from the initial position", {6, 2, 0, 2, 1}, 'i', {6, 2, 1, 2, 1}},
      {"i at heading 0 leaves the cell", {0, 2, 0, 2, 1}, 'i', {0, 0, 0, 3, 1}},
      {"k steps back", {6, 2, 0, 2, 1}, 'k', {6, 2, 2, 2, 0}},
      {"l at heading 6 steps along +x", {6, 1, 1, 0, 0}, 'l', {6, 2, 1, 0, 0}},
      {"j at heading 0 steps along -y", {0, 1, 0, 0, 0}, 'j', {0, 1, 2, 0, -1}},
      {"x wraps and keeps the cell", {6, 2, 0, 2, 1}, 'x', {6, 0, 0, 2, 1}},
      {"X wraps and keeps the cell", {6, 0, 0, 2, 1}, 'X', {6, 2, 0, 2, 1}},
      {"y wraps and keeps the cell", {6, 2, 2, 2, 1}, 'y', {6, 2, 0, 2, 1}},
      {"Y", {6, 2, 1, 2, 1}, 'Y', {6, 2, 0, 2, 1}},
      {"L wraps into the next cell", {6, 2, 0, 2, 1}, 'L', {6, 0, 0, 3, 1}},
      {"L inside the cell", {6, 0, 0, 2, 1}, 'L', {6, 1, 0, 2, 1}},
      {"J wraps into the cell before", {6, 0, 0, 2, 1}, 'J', {6, 2, 0, 1, 1}},
      {"I wraps into the next cell", {6, 2, 2, 2, 1}, 'I', {6, 2, 0, 2, 2}},
      {"K wraps into the cell before", {6, 2, 0, 2, 1}, 'K', {6, 2, 2, 2, 0}},
      {"R at 0 wraps to 23", {0, 2, 0, 2, 1}, 'R', {23, 2, 0, 2, 1}},
      {"r at 23 wraps to 0", {23, 2, 0, 2, 1}, 'r', {0, 2, 0, 2, 1}},
      {"r", {6, 2, 0, 2, 1}, 'r', {7, 2, 0, 2, 1}},
  };
  for (const auto& c : cases) {
    SetPosition(c.before);
    EXPECT_TRUE(ApplyKey(c.key)) << c.what;
    EXPECT_EQ(Now(), c.after) << c.what;
  }
}

// The manual's table of what l and j do at each heading is what they do: each row's headings,
// the step i takes there, and l and j as that step turned left, right, kept or reversed.
TEST_F(DesignerTest, TheManualSaysWhatLAndJDoAtEveryHeading) {
  const std::string manual = Slurp(DOCS_DIR "/voskar.md");
  const size_t table = manual.find("| heading (`R`) | forward step (x, y) | `l` | `j` |");
  ASSERT_NE(table, std::string::npos);
  std::istringstream rows(manual.substr(table));
  std::string row;
  std::getline(rows, row);
  std::getline(rows, row);  // |---|
  int headings = 0;
  auto stepOf = [](int key, int16_t heading) {
    SetPosition({heading, 1, 1, 0, 0});
    ApplyKey(key);
    return std::pair<int, int>{FSmlX - 1, FSmlY - 1};
  };
  while (std::getline(rows, row) && row.rfind("| ", 0) == 0) {
    std::vector<std::string> cells;
    for (size_t at = 1, bar; (bar = row.find('|', at)) != std::string::npos; at = bar + 1) {
      cells.push_back(row.substr(at + 1, bar - at - 2));
    }
    ASSERT_EQ(cells.size(), 4u) << row;
    std::istringstream list(cells[0]);
    for (std::string number; std::getline(list, number, ',');) {
      const auto heading = static_cast<int16_t>(std::stoi(number));
      ++headings;
      const auto [fx, fy] = stepOf('i', heading);
      std::string shown = "(" + std::to_string(fx) + ", " + std::to_string(fy) + ")";
      for (size_t minus; (minus = shown.find('-')) != std::string::npos;) shown.replace(minus, 1, "\u2212");
      EXPECT_EQ(cells[1], shown) << "heading " << heading;
      for (const auto& [key, words] : {std::pair<int, std::string>{'l', cells[2]}, {'j', cells[3]}}) {
        std::pair<int, int> want;
        if (words == "left") want = {-fy, fx};
        else if (words == "right") want = {fy, -fx};
        else if (words == "forward, as `i`") want = {fx, fy};
        else if (words == "back, as `k`") want = {-fx, -fy};
        else FAIL() << "unknown step \"" << words << "\" in " << row;
        EXPECT_EQ(stepOf(key, heading), want) << char(key) << " at heading " << heading << ": " << words;
      }
    }
  }
  EXPECT_EQ(headings, 24);
}

TEST_F(DesignerTest, SettingKeys) {
  const struct {
    char key;
    int16_t* setting;
    int16_t before, after;
  } cases[] = {
      {'c', &clipping, 1, 0},     {'c', &clipping, 0, 1},     {'n', &rounding, 1, 0},
      {'e', &weeding, 1, 0},      {'f', &WireFrame, 0, 1},    {'p', &PauseAfterEach, 0, 1},
      {' ', &ClearEachTime, 0, 1}, {'a', &SeeAhead, 87, 88},  {'A', &SeeAhead, 87, 86},
      {'z', &EyeZLoc, -12, -11},  {'Z', &EyeZLoc, -12, -13},  {'w', &GridScalingW, 82, 83},
      {'W', &GridScalingW, 1, 0}, {'h', &GridScalingH, 72, 73}, {'H', &GridScalingH, 0, -1},
      {'A', &SeeAhead, -32768, 32767},
  };
  for (const auto& c : cases) {
    *c.setting = c.before;
    ApplyKey(c.key);
    EXPECT_EQ(*c.setting, c.after) << "key " << c.key << " from " << c.before;
  }
  Scale = 100;
  ApplyKey('s');
  EXPECT_EQ(Scale, 130);
  ApplyKey('S');
  ApplyKey('S');
  EXPECT_EQ(Scale, 70);
}

TEST_F(DesignerTest, TenVPressesNarrowTheViewAngleStillShownAsZero) {
  for (int i = 0; i < 10; ++i) ApplyKey('v');
  EXPECT_NEAR(static_cast<double>(ViewAngle), 1.3786e-7, 0.0001e-7);
  PrintStatusLines();
  EXPECT_EQ(TextRow(1), "(S[X],S[Y],[R]) = (1,-1,6) [S]cale: 100.0000  [V]iewAngle: 0.0000");
  for (int i = 0; i < 10; ++i) ApplyKey('V');
  EXPECT_NEAR(static_cast<double>(ViewAngle), 1e-8, 1e-20);
}

TEST_F(DesignerTest, EscLeavesAndOtherKeysChangeNothing) {
  EXPECT_FALSE(ApplyKey(gfx::kKeyEsc));
  for (int key : {int('\\'), int('q'), int('Q'), int('0'), int('6'), int('^'), 200, 0}) {
    EXPECT_TRUE(ApplyKey(key)) << "key " << key;
    EXPECT_EQ(Now(), (Position{6, 2, 0, 2, 1})) << "key " << key;
  }
  EXPECT_EQ(Scale, 100);
  EXPECT_EQ(clipping + rounding + weeding + WireFrame + PauseAfterEach + ClearEachTime, 3);
  EXPECT_FALSE(std::ifstream(Path("table.dat")).good()) << "the backslash does not dump";
}

TEST_F(DesignerTest, EnterClearsTheViewport) {
  gfx::PutPixel(300, 200, 9);
  ApplyKey(gfx::kKeyEnter);
  for (int i = 0; i < gfx::kScreenPixels; ++i) ASSERT_EQ(gfx::ScreenPixels()[i], 0) << "pixel " << i;
}

TEST_F(DesignerTest, SaveThenLoadRestoresThePosition) {
  SetPosition({11, 1, 2, -3, 4});
  ApplyKey('@');
  EXPECT_STREQ(ViewSaveFilename, "view2.sav");
  EXPECT_EQ(Slurp(Path("view2.sav")), "11 1 2 -3 4\n");
  SetPosition({0, 0, 0, 0, 0});
  ApplyKey('2');
  EXPECT_EQ(Now(), (Position{11, 1, 2, -3, 4}));
  const char saves[] = "!@#$%";
  for (int n = 0; n < 5; ++n) {
    ResetSettings();
    ApplyKey(saves[n]);
    const std::string name = "view" + std::to_string(n + 1) + ".sav";
    EXPECT_EQ(Slurp(Path(name)), "6 2 0 2 1\n") << name;
  }
}

TEST_F(DesignerTest, LoadTakesTheValuesThereAreAsRead) {
  const struct {
    const char* what;
    const char* text;  // nullptr: no file
    Position after;
  } cases[] = {
      {"only 9", "9", {9, 2, 0, 2, 1}},
      {"missing file", nullptr, {6, 2, 0, 2, 1}},
      {"no range checks", "-30 7 -1 100 -100\n", {-30, 7, -1, 100, -100}},
      {"line ends and blanks", "\r\n 1\r\n2\t 0 \n5\n6\n", {1, 2, 0, 5, 6}},
      {"stops at what is not a number", "5 x 7 7 7", {5, 2, 0, 2, 1}},
      {"a sign alone is not a number", "5 - 7", {5, 2, 0, 2, 1}},
      {"digits run into letters", "12abc 3", {12, 2, 0, 2, 1}},
      {"Ctrl-Z ends the text", "5 1\x1a 2 2 2", {5, 1, 0, 2, 1}},
      {"16-bit values wrap", "70000 +3", {4464, 3, 0, 2, 1}},
      {"empty file", "", {6, 2, 0, 2, 1}},
  };
  for (const auto& c : cases) {
    ResetSettings();
    std::remove(Path("view3.sav").c_str());
    if (c.text) Write(Path("view3.sav"), c.text);
    ApplyKey('3');
    EXPECT_EQ(Now(), c.after) << c.what;
  }
}

TEST_F(DesignerTest, SettingsFilesAreFoundWithoutRegardToCase) {
  Write(Path("VIEW5.SAV"), "3 0 1 7 8\n");
  ApplyKey('5');
  EXPECT_EQ(Now(), (Position{3, 0, 1, 7, 8}));
  ApplyKey('x');
  ApplyKey('%');
  EXPECT_EQ(Slurp(Path("VIEW5.SAV")), "3 1 1 7 8\n");
  EXPECT_FALSE(std::filesystem::exists(Path("view5.sav"))) << "the save replaced VIEW5.SAV";
}

TEST_F(DesignerTest, SaveThatCannotCreateItsFileIsSilent) {
  std::filesystem::create_directory(Path("view4.sav"));
  testing::internal::CaptureStdout();
  EXPECT_TRUE(ApplyKey('$'));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(std::filesystem::is_directory(Path("view4.sav")));
  EXPECT_STREQ(ViewSaveFilename, "view4.sav");
  EXPECT_EQ(Now(), (Position{6, 2, 0, 2, 1}));
}

// A save that fails part way (here: past the file-size limit, in a process of its own) keeps
// the old file as it was, and nothing else.
TEST_F(DesignerTest, SaveThatFailsKeepsTheOldFile) {
  Write(Path("view1.sav"), "1 1 1 1 1\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const struct rlimit none = {0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    std::string error;
    const bool saved = SaveView('1', error);
    _exit(!saved && error == "view1.sav: " + std::string(std::strerror(EFBIG)) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not fail with EFBIG: " << status;
  EXPECT_EQ(Slurp(Path("view1.sav")), "1 1 1 1 1\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Path(""))) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"view1.sav"});
}

// The panel's note tells what the last key did; a key without a result clears it.
TEST_F(DesignerTest, FileKeysLeaveANoteForThePanel) {
  std::filesystem::create_directory(Path("view4.sav"));
  const struct {
    int key;
    const char* note;
  } cases[] = {
      {'!', "view1.sav saved"},
      {'1', "view1.sav loaded"},
      {'r', ""},
      {'3', "view3.sav not found, nothing loaded"},
      {'$', "view4.sav NOT saved: view4.sav: Is a directory"},
      {'~', "table.dat written: 30 views, total $3EF4"},
  };
  for (const auto& c : cases) {
    ResetSettings();
    ApplyKey(c.key);
    EXPECT_EQ(gfx::PanelNote(), c.note) << "key " << char(c.key);
  }
  ResetSettings();
  for (int i = 0; i < 60; ++i) ApplyKey('a');
  ApplyKey('~');
  EXPECT_EQ(gfx::PanelNote().rfind("table.dat written: 30 views, ", 0), 0u) << gfx::PanelNote();
  EXPECT_NE(gfx::PanelNote().find(" overflowed, total $"), std::string::npos) << gfx::PanelNote();
}

// "loaded" only after a load: a folder, a file of no numbers and a file of some of them each
// say what became of the position.
TEST_F(DesignerTest, LoadNotesSayWhatWasLoaded) {
  std::filesystem::create_directory(Path("view2.sav"));
  Write(Path("view3.sav"), "9 1\n");
  Write(Path("view4.sav"), "\x89PNG\r\n\x1a\n garbage");
  Write(Path("view5.sav"), "1 2 0 4 5\n");
  const struct {
    int key;
    const char* note;
    Position after;
  } cases[] = {
      {'1', "view1.sav not found, nothing loaded", {6, 2, 0, 2, 1}},
      {'2', "view2.sav cannot be read: Is a directory, nothing loaded", {6, 2, 0, 2, 1}},
      {'3', "view3.sav: only 2 of its 5 numbers read, the rest kept", {9, 1, 0, 2, 1}},
      {'4', "view4.sav holds no position (5 numbers), nothing loaded", {6, 2, 0, 2, 1}},
      {'5', "view5.sav loaded", {1, 2, 0, 4, 5}},
  };
  for (const auto& c : cases) {
    ResetSettings();
    ApplyKey(c.key);
    EXPECT_EQ(gfx::PanelNote(), c.note) << "key " << char(c.key);
    EXPECT_EQ(Now(), c.after) << "key " << char(c.key);
  }
}

// The panel shows the cells as painted, in the C64's colours: an outline drawn over a cell
// (wire frame) is not part of what the C64 shows.
TEST_F(DesignerTest, PanelCellsAreThePaintedCellsInC64Colours) {
  C64PutPixel(3, 4, 1);    // blue
  C64PutPixel(39, 24, 6);  // brown
  C64PutPixel(40, 0, 4);   // off the screen: not a cell
  gfx::SetColor(15);
  gfx::Line(0, 0, 639, 349);
  const gfx::C64Cells cells = C64CellsNow();
  EXPECT_EQ(cells[4 * 40 + 3], c64::kBlue);
  EXPECT_EQ(cells[24 * 40 + 39], c64::kOrange);
  EXPECT_EQ(cells[0 * 40 + 0], c64::kBlack);
  int painted = 0;
  for (uint8_t c : cells) painted += c != c64::kBlack;
  EXPECT_EQ(painted, 2);
}

TEST_F(DesignerTest, KeyLegendFitsThePanel) {
  EXPECT_LE(KeyLegend().size(), size_t{gfx::kPanelLegendRows});
  for (const std::string& line : KeyLegend()) {
    EXPECT_LE(line.size(), size_t{gfx::kPanelTextColumns}) << line;
  }
}

// A keyboard on which the user keeps typing while each view is drawn.
struct Keyboard {
  std::string script, waiting, typedWhileDrawing;
  size_t next = 0;
  int discards = 0;
};
Keyboard gKeyboard;

void UseKeyboard(std::string script, std::string typedWhileDrawing) {
  gKeyboard = Keyboard{std::move(script), "", std::move(typedWhileDrawing)};
  gfx::UseConsoleBackend({
      [] { return !gKeyboard.waiting.empty(); },
      [] {
        if (!gKeyboard.waiting.empty()) {
          const int key = gKeyboard.waiting[0];
          gKeyboard.waiting.erase(0, 1);
          return key;
        }
        if (gKeyboard.next >= gKeyboard.script.size()) return gfx::kNoMoreKeys;
        gKeyboard.waiting += gKeyboard.typedWhileDrawing;
        return static_cast<int>(gKeyboard.script[gKeyboard.next++]);
      },
      [] {
        gKeyboard.waiting.clear();
        ++gKeyboard.discards;
      },
      [](int, int) { return true; },
      [] {},
  });
}

// Esc during the dump's tones (the console's tone says so): the key's action stops and the
// designer ends, reading no further key; no table is written.
TEST_F(DesignerTest, EndingDuringTheDumpsTonesEndsTheDesigner) {
  UseGraphicsDriver({[](std::string&) {
                       UseKeyboard(std::string(60, 'a') + "~r", "");
                       gfx::ConsoleBackend backend = {
                           [] { return false; },
                           [] { return gKeyboard.next < gKeyboard.script.size()
                                           ? static_cast<int>(gKeyboard.script[gKeyboard.next++])
                                           : gfx::kNoMoreKeys; },
                           [] {},
                           [](int, int) { return false; },
                           [] {},
                       };
                       gfx::UseConsoleBackend(backend);
                       return true;
                     },
                     [] {}});
  EXPECT_EQ(RunDesigner(), 0);
  EXPECT_EQ(gKeyboard.next, gKeyboard.script.size() - 1) << "the r after the dump was never read";
  EXPECT_FALSE(std::filesystem::exists(Path("table.dat")));
}

TEST_F(DesignerTest, KeysTypedWhileAViewIsDrawnAreDiscarded) {
  UseGraphicsDriver({[](std::string&) {
                       UseKeyboard("ii", "rrr");
                       return true;
                     },
                     [] {}});
  EXPECT_EQ(RunDesigner(), 0);
  EXPECT_EQ(Now(), (Position{6, 2, 2, 2, 1}));
  EXPECT_EQ(gKeyboard.discards, 3);
}

// The walls the preview draws: polygons not weeded whose block the map holds.
int WallsDrawn() {
  int walls = 0;
  for (uint16_t i = 0; i < PolyBufSize; ++i) {
    const TC64Poly& p = PolyBuf[i];
    walls += p.A != kWeeded && GetMap(int16_t(p.MapX + mapx), int16_t(p.MapY + mapy)) != 0;
  }
  return walls;
}

int FirstWall() {
  for (uint16_t i = 0; i < PolyBufSize; ++i) {
    const TC64Poly& p = PolyBuf[i];
    if (p.A != kWeeded && GetMap(int16_t(p.MapX + mapx), int16_t(p.MapY + mapy)) != 0) return i;
  }
  return -1;
}

TEST_F(DesignerTest, PausingShowsEachWallAndEndsOnEsc) {
  PauseAfterEach = 1;
  gfx::UseScriptedKeys("\x1b");
  EXPECT_FALSE(ShowC64View());
  const int first = FirstWall();
  ASSERT_GE(first, 0);
  const TC64Poly& p = PolyBuf[first];
  char expected[80];
  std::snprintf(expected, sizeof expected, "#%d  A=%d W=%d X=%d C=%d Dir=%d", first, p.A, p.W, p.X,
                p.C, p.Dir);
  EXPECT_EQ(TextRow(1), expected);

  const int walls = WallsDrawn();
  ASSERT_GT(walls, 3);
  gfx::UseScriptedKeys(std::string(walls, 'q'));
  EXPECT_TRUE(ShowC64View()) << "one key per wall";
  EXPECT_EQ(gfx::ScriptedKeysLeft(), 0u);

  gfx::UseScriptedKeys("q q");
  EXPECT_TRUE(ShowC64View()) << "space stops pausing for this picture";
  EXPECT_EQ(gfx::ScriptedKeysLeft(), 1u);
  EXPECT_EQ(PauseAfterEach, 1);

  gfx::UseScriptedKeys("pq");
  EXPECT_TRUE(ShowC64View()) << "p stops pausing";
  EXPECT_EQ(PauseAfterEach, 0);
  EXPECT_EQ(gfx::ScriptedKeysLeft(), 1u);
}

TEST_F(DesignerTest, PreviewMarksEveryFootButPaintsOnlyWallBlocks) {
  // Seen from cell (2, 1): offset (-6, -5) is map (-4, -4), a wall of colour 2; offset (0, 0)
  // is the open floor of the standing cell. A weeded polygon is neither marked nor painted.
  const struct { int16_t A, X, MapX, MapY; } polygons[] = {
      {3, 10, -6, -5}, {3, 20, 0, 0}, {63, 30, -6, -5}};
  PolyBufSize = 0;
  for (const auto& q : polygons) {
    TC64Poly& p = PolyBuf[PolyBufSize++];
    p = voskar_test::Poly(q.A, 0, 2, q.X, 1);
    p.MapX = q.MapX;
    p.MapY = q.MapY;
    p.MapSide = 0;
  }
  EXPECT_TRUE(DrawPolyBuf());
  EXPECT_EQ(voskar_test::RowArt(9, 33, 15), ".222" + std::string(7, '.') + "777" + std::string(11, '.'));
  EXPECT_EQ(voskar_test::RowArt(9, 33, 12), ".222" + std::string(21, '.'));
}

TEST_F(DesignerTest, PauseLineBlanksPartOfTheFirstStatusLine) {
  UseGraphicsDriver({[](std::string&) {
                       gfx::UseScriptedKeys("p");
                       return true;
                     },
                     [] {}});
  EXPECT_EQ(RunDesigner(), 0);  // the keys run out at the first pause
  gfx::LoadScreen(FinalFrame());
  const TC64Poly& p = PolyBuf[FirstWall()];
  char pause[80];
  std::snprintf(pause, sizeof pause, "#%d  A=%d W=%d X=%d C=%d Dir=%d               ", FirstWall(), p.A,
                p.W, p.X, p.C, p.Dir);
  const std::string status = "(S[X],S[Y],[R]) = (1,-1,6) [S]cale: 100.0000  [V]iewAngle: 0.0000";
  EXPECT_EQ(TextRow(1), pause + status.substr(std::string(pause).size()));
}

TEST_F(DesignerTest, SpaceClearsTheScreenBeforeEveryRedraw) {
  // From See[A]head 100 to 99 the third status line gets one character shorter: printed over
  // the old one, its last character stays unless the screen is cleared first.
  const struct { const char* keys; const char* row3; } cases[] = {
      {"A", "See[A]head: 99   Stretch Grid [W]/[H]:(82,72)  W[e]eding: YESS"},
      {" A", "See[A]head: 99   Stretch Grid [W]/[H]:(82,72)  W[e]eding: YES"},
      {"A\r", "See[A]head: 99   Stretch Grid [W]/[H]:(82,72)  W[e]eding: YES"},  // Enter: once
  };
  for (const auto& c : cases) {
    static const char* keys;
    keys = c.keys;
    ResetSettings();
    SeeAhead = 100;
    ClearEachTime = 1;  // the loop starts with it off
    ViewSaveFilename[4] = '3';
    UseGraphicsDriver({[](std::string&) {
                         gfx::UseScriptedKeys(keys);
                         return true;
                       },
                       [] {}});
    EXPECT_EQ(RunDesigner(), 0);
    gfx::LoadScreen(FinalFrame());
    EXPECT_EQ(TextRow(3), c.row3) << "keys \"" << c.keys << "\"";
    EXPECT_STREQ(ViewSaveFilename, "viewX.sav");
  }
}

TEST_F(DesignerTest, EscWhilePausedEndsTheProgram) {
  UseGraphicsDriver({[](std::string&) {
                       gfx::UseScriptedKeys("p\x1br");
                       return true;
                     },
                     [] {}});
  EXPECT_EQ(RunDesigner(), 0);
  EXPECT_EQ(gfx::ScriptedKeysLeft(), 1u);
  EXPECT_EQ(FRot, 6);
}

TEST_F(DesignerTest, DumpKeyWritesTheTablesAndWaitsForAKey) {
  UseGraphicsDriver({[](std::string&) {
                       gfx::UseScriptedKeys("");
                       return true;
                     },
                     [] {}});
  ASSERT_TRUE(GraphicsMode());
  ApplyKey('~');
  EXPECT_EQ(Slurp(Path("table.dat")), Slurp(std::string(KIT_TEST_DATA) + "/voskar/golden/table.dat"));
  EXPECT_EQ(Now(), (Position{16, 2, 2, 2, 1}));
  // The keys ran out at "Press a key...": that is the frame kept.
  gfx::LoadScreen(FinalFrame());
  int found = 0;
  for (int row = 1; row <= 25; ++row) {
    found += TextRow(row) == "Press a key...";
    found += TextRow(row) == "Total table size = 3ef4";
    found += TextRow(row) == "Writing view 29...  (540 bytes)";
  }
  EXPECT_EQ(found, 3);
}

TEST_F(DesignerTest, GraphicsModeOpensOnceAndPointsTheModelAtTheScreen) {
  static int opens, closes;
  opens = closes = 0;
  UseGraphicsDriver({[](std::string&) { return ++opens > 0; }, [] { ++closes; }});
  ASSERT_TRUE(GraphicsMode());
  ASSERT_TRUE(GraphicsMode());
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(CurrentMode, GRAPHICS_MODE);
  console.GotoXY(3, 2);
  ConsolePrintf("Hi %d", 5);
  EXPECT_EQ(TextRow(2), "  Hi 5");
  TextMode();
  TextMode();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(CurrentMode, TEXT_MODE);
}

TEST_F(DesignerTest, GraphicsErrorIsReportedAndEndsWithStatus1) {
  UseGraphicsDriver({[](std::string& error) {
                       error = "no display";
                       return false;
                     },
                     [] {}});
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunDesigner(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n\nGraphics error: no display\n");
  EXPECT_EQ(CurrentMode, TEXT_MODE);
}

TEST_F(DesignerTest, FullFaceBufferIsReportedOverTheStatusTextAndTheRestIsDrawn) {
  ASSERT_TRUE(GraphicsMode());
  SeeAhead = 120;  // 13 map cells each way: more faces than the buffer holds
  PrintStatusLines();
  EXPECT_TRUE(ShowC64View());
  EXPECT_EQ(FaceBufSize, kMaxFaces);
  EXPECT_EQ(TextRow(1), ">> Too many faces <<,-1,6) [S]cale: 100.0000  [V]iewAngle: 0.0000");
  EXPECT_EQ(TextRow(3).substr(0, 16), "See[A]head: 120 ");
  EXPECT_GT(WallsDrawn(), 0);
  EXPECT_NE(voskar_test::CellArt().find_first_not_of(".7\n"), std::string::npos) << "walls are painted";
}

TEST_F(DesignerTest, KeysThatZeroTheGridOrMoveTheEyeStillDrawAView) {
  const struct { const char* what; void (*set)(); } cases[] = {
      {"GridScalingW 0", [] { GridScalingW = 0; }},
      {"GridScalingH 0", [] { GridScalingH = 0; }},
      {"both 0, weeding off", [] { GridScalingW = GridScalingH = weeding = 0; }},
      {"eye on the standing point", [] { EyeZLoc = 0; }},
      {"eye ahead, weeding off", [] { EyeZLoc = 20; weeding = 0; }},
      {"negative scale", [] { Scale = -200; }},
      {"huge scale, weeding off", [] { Scale = 30100; weeding = 0; WireFrame = 1; }},
      {"no sight", [] { SeeAhead = -5; }},
      {"narrow wedge", [] { ViewAngle = 1e30; }},
  };
  for (const auto& c : cases) {
    ResetSettings();
    c.set();
    gfx::ResetGraphics();
    EXPECT_TRUE(ShowC64View()) << c.what;
  }
}

}  // namespace
