// voskar's map options end to end: --write-map, --map with --keys, --png and --dump, a bad
// map's one message, --write-map-lib; a map edited by --keys, saved, written and kept.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "voskar/maps/game_library.h"
#include "voskar/maps/map_file.h"
#include "test_files.h"

namespace voskar::maps {
namespace {

namespace fs = std::filesystem;

using voskar_test::Slurp;

struct Outcome {
  int status;
  std::string out, err;
};

class VoskarMapOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(SCRATCH_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // voskar with `arguments` (shell words) in the scratch folder.
  Outcome Voskar(const std::string& arguments) const {
    const std::string line = "cd '" + dir_.string() + "' && '" VOSKAR_BIN "' " + arguments + " >out.txt 2>err.txt";
    const int raw = std::system(line.c_str());
    Outcome run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir_ / "out.txt"), Slurp(dir_ / "err.txt")};
    fs::remove(dir_ / "out.txt");
    fs::remove(dir_ / "err.txt");
    return run;
  }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }
  // The names in the scratch folder, in order, each followed by a blank.
  std::string Files() const {
    std::set<std::string> sorted;
    for (const auto& entry : fs::directory_iterator(dir_)) sorted.insert(entry.path().filename().string());
    std::string names;
    for (const std::string& name : sorted) names += name + " ";
    return names;
  }
  fs::path dir_;
};

TEST_F(VoskarMapOptionsTest, WriteMapWritesTheBuiltInMaze) {
  const Outcome run = Voskar("--write-map built-in.map");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_EQ(Slurp(dir_ / "built-in.map"), FormatMapText(BuiltInMap()));
  EXPECT_EQ(Files(), "built-in.map ");
}

// The designer on a written map, pixel for pixel as on the built-in maze: walking (through
// walls too), turning, settings, the wire frame.
TEST_F(VoskarMapOptionsTest, AWrittenMapGivesTheBuiltInBehaviour) {
  ASSERT_EQ(Voskar("--write-map b.map").status, 0);
  const char* const keyStrings[] = {
      "",
      "iiiiiirrrrriiiiiii",
      "kkkkkkkkkkkkkkkkkkkkk",  // out through the room's wall
      "RRRRRRRRRRRRiiiiiiiiiiiiiiiiiiiiiijjjLL",
      "fcenssvzZaaa",
      "IIIIIIIIIIIIIIIIIJJJJJJJJJJJJJJJJJJJ",
  };
  std::string previous;
  for (const char* keys : keyStrings) {
    const std::string quoted = std::string("'") + keys + "'";
    ASSERT_EQ(Voskar("--keys " + quoted + " --png a.png").status, 0) << keys;
    ASSERT_EQ(Voskar("--map b.map --keys " + quoted + " --png b.png").status, 0) << keys;
    const std::string a = Slurp(dir_ / "a.png");
    EXPECT_FALSE(a.empty()) << keys;
    EXPECT_EQ(a, Slurp(dir_ / "b.png")) << keys;
    EXPECT_NE(a, previous) << keys << ": the same picture as the key string before";
    previous = a;
  }
}

TEST_F(VoskarMapOptionsTest, TheDesignerStartsAtTheMapsStart) {
  MazeMap map;
  map.start = {{-5, 7}, 13, 0, 1};
  Write("m.map", FormatMapText(map));
  const Outcome run = Voskar("--map m.map --keys '!'");  // saves the position to view1.sav
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Slurp(dir_ / "view1.sav"), "13 0 1 -5 7\n");
  // And it looks at the map's blocks: one ahead (heading 13 looks along -x) changes the view.
  ASSERT_EQ(Voskar("--map m.map --png open.png").status, 0);
  map.cells[7 + 16][-6 + 16] = 12;
  Write("m.map", FormatMapText(map));
  ASSERT_EQ(Voskar("--map m.map --png block.png").status, 0);
  EXPECT_NE(Slurp(dir_ / "open.png"), Slurp(dir_ / "block.png"));
}

TEST_F(VoskarMapOptionsTest, TableDatIsTheSameWithAnyMap) {
  MazeMap map;
  for (int i = 0; i < 32 * 32; i += 3) map.cells[i / 32][i % 32] = static_cast<int8_t>(1 + i % 15);
  map.cells[16][16] = 0;
  map.start = {{0, 0}, 5, 1, 1};
  Write("m.map", FormatMapText(map));
  const Outcome run = Voskar("--map m.map --dump");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Slurp(GOLDEN_DIR "/dump_stdout.txt"));
  EXPECT_EQ(Slurp(dir_ / "table.dat"), Slurp(GOLDEN_DIR "/table.dat"));
}

TEST_F(VoskarMapOptionsTest, WriteMapLibWritesTheGamesMap) {
  MazeMap map;
  map.cells[3][4] = 9;
  map.start = {{1, 2}, 3, 0, 0};
  map.hasExit = true;
  map.exit = {-3, -4};
  Write("m.map", FormatMapText(map));
  const Outcome run = Voskar("--map m.map --write-map-lib MAP.LIB --write-map again.map");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Slurp(dir_ / "MAP.LIB"), FormatGameLibrary({{&map, "m", "m.map"}}));
  EXPECT_EQ(Slurp(dir_ / "again.map"), FormatMapText(map));
  EXPECT_EQ(Voskar("--write-map-lib BUILTIN.LIB").status, 0);
  EXPECT_EQ(Slurp(dir_ / "BUILTIN.LIB"), FormatGameLibrary({{&BuiltInMap(), "the built-in maze", "VOSKAR's built-in maze"}}));
}

// Several --map files with --write-map-lib: one MAP.LIB, a level per map in order; a map that
// does not read is its one message, and nothing is written.
TEST_F(VoskarMapOptionsTest, SeveralMapsAreTheGamesLevels) {
  MazeMap first, second;
  first.start = {{1, 2}, 3, 0, 0};
  second.start = {{-5, 0}, 12, 2, 1};
  second.cells[7][7] = 3;
  Write("first.map", FormatMapText(first));
  Write("second.map", FormatMapText(second));
  const Outcome run = Voskar("--map first.map --map second.map --map first.map --write-map-lib MAP.LIB");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Slurp(dir_ / "MAP.LIB"), FormatGameLibrary({{&first, "first", "first.map"},
                                                        {&second, "second", "second.map"},
                                                        {&first, "first", "first.map"}}));
  Write("bad.map", "start 0 0 6\n");
  const Outcome bad = Voskar("--map first.map --map bad.map --write-map-lib OTHER.LIB");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "voskar: bad.map:1:12: the map ends after 0 rows; it has 32\n");
  EXPECT_FALSE(fs::exists(dir_ / "OTHER.LIB"));
}

// One message on standard error, status 1, and nothing written, whatever was asked for.
TEST_F(VoskarMapOptionsTest, ABadMapIsOneMessageAndNothingWritten) {
  std::string text = FormatMapText(BuiltInMap());
  text.replace(text.find("start 2 1 6 2 0"), 15, "start 2 4 6");  // in the room's wall
  Write("wall.map", text);
  const char* const actions[] = {"--png out.png", "--keys ii --png out.png", "--dump", "--write-map out.map",
                                 "--write-map-lib out.lib"};
  for (const char* action : actions) {
    const Outcome run = Voskar(std::string("--map wall.map ") + action);
    EXPECT_EQ(run.status, 1) << action;
    EXPECT_EQ(run.out, "") << action;
    EXPECT_EQ(run.err, "voskar: wall.map:15:7: the start cell (2, 4) is inside a block\n") << action;
    EXPECT_EQ(Files(), "wall.map ") << action;
  }
  const Outcome missing = Voskar("--map none.map --png out.png");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "voskar: none.map: cannot be read: No such file or directory\n");
  EXPECT_EQ(Files(), "wall.map ");
}

TEST_F(VoskarMapOptionsTest, AMapThatCannotBeWrittenIsReported) {
  const Outcome run = Voskar("--write-map no/such/folder.map");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "voskar: no/such/folder.map: No such file or directory\n");
  // A folder in the way: refused before anything is written, and nothing is left over.
  fs::create_directories(dir_ / "MAP.LIB" / "inside");
  const Outcome folder = Voskar("--write-map-lib MAP.LIB");
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "voskar: MAP.LIB: Is a directory\n");
  EXPECT_TRUE(fs::is_directory(dir_ / "MAP.LIB" / "inside"));
  EXPECT_EQ(Files(), "MAP.LIB ");
}

// --write-map writes a map read with --map as its file had it: its comments stay.
TEST_F(VoskarMapOptionsTest, WriteMapKeepsTheMapsComments) {
  std::string text = "; Level one, drawn by hand\n\nname Level One   ; shown by the game\nstart 0 0 6 ; facing up\n\n";
  for (int row = 0; row < 32; ++row) {
    text += "  " + std::string(32, row == 10 ? '7' : '.') + " ; row " + std::to_string(row) + "\n";
    if (row == 15) text += "; -- the middle --\n";
  }
  Write("hand.map", text);
  const Outcome run = Voskar("--map hand.map --write-map out.map");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Slurp(dir_ / "out.map"), text);
}

// A NUL byte in a comment is a byte of the file like any other: --write-map and Ctrl-S write the
// whole map, not the part before it.
TEST_F(VoskarMapOptionsTest, ANulInACommentIsWrittenWithTheRest) {
  MazeMap map;
  map.start = {{0, 0}, 6, 1, 1};
  const std::string text = std::string("; saved by an editor that left a \0 here\n", 40) + FormatMapText(map);
  ASSERT_EQ(text.find('\0'), 33u);
  Write("nul.map", text);
  Outcome run = Voskar("--map nul.map --write-map out.map");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Slurp(dir_ / "out.map"), text);
  run = Voskar(R"(--map nul.map --keys '\m{5,-5}\x13' --png end.png)");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  MazeMap edited;
  std::string message;
  ASSERT_TRUE(ParseMapText(text, "nul.map", edited, message)) << message;
  edited.cells[-5 + 16][5 + 16] = 1;
  EXPECT_EQ(Slurp(dir_ / "nul.map"), FormatMapText(edited));
}

// A map edited with keys and clicks, headless: map mode's keys, a drag, a click cleared again,
// an undo, the exit; --write-map writes the map as the keys left it, and nothing else is written.
TEST_F(VoskarMapOptionsTest, KeysEditTheMapAndWriteMapWritesTheEdits) {
  MazeMap map;
  map.start = {{0, 0}, 6, 1, 1};
  Write("m.map", FormatMapText(map));
  const Outcome run = Voskar(R"(--map m.map --keys 'mkk3 l l\m{A}\m{-3,5 3,5}\M{0,5}\m{7,7}\x1a\m{exit}\m{0,4}' )"
                             "--write-map out.map --write-map-lib OUT.LIB");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  for (const int x : {0, 1}) map.cells[-2 + 16][x + 16] = 3;
  for (int x = -3; x <= 3; ++x) map.cells[5 + 16][x + 16] = x == 0 ? 0 : 10;
  map.hasExit = true;
  map.exit = {0, 4};
  EXPECT_EQ(Slurp(dir_ / "out.map"), FormatMapText(map));
  EXPECT_EQ(Slurp(dir_ / "OUT.LIB"), FormatGameLibrary({{&map, "m", "m.map"}}));
  EXPECT_EQ(Files(), "OUT.LIB m.map out.map ") << "no backup: the edits went to out.map";
}

TEST_F(VoskarMapOptionsTest, CtrlSSavesToTheMapFileOrToTheNameTyped) {
  MazeMap map;
  map.start = {{0, 0}, 6, 1, 1};
  Write("m.map", FormatMapText(map));
  Outcome run = Voskar(R"(--map m.map --keys '\m{5,-5}\x13' --png end.png)");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  map.cells[-5 + 16][5 + 16] = 1;
  EXPECT_EQ(Slurp(dir_ / "m.map"), FormatMapText(map));
  run = Voskar(R"(--keys 'mN\m{start}\m{1,1}\x13mine.map\n')");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  MazeMap mine;
  mine.start = {{1, 1}, 6, 1, 1};
  EXPECT_EQ(Slurp(dir_ / "mine.map"), FormatMapText(mine));
  EXPECT_EQ(Files(), "end.png m.map mine.map ");
}

// A run that ends with edits not saved keeps them beside the map and says where; the map itself
// is left as it was.
TEST_F(VoskarMapOptionsTest, UnsavedEditsAreKeptBesideTheMap) {
  MazeMap map;
  map.start = {{0, 0}, 6, 1, 1};
  const std::string text = FormatMapText(map);
  Write("m.map", text);
  Outcome run = Voskar(R"(--map m.map --keys '\m{3,3}')");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "voskar: the map's edits were not saved; they are kept in m.map.unsaved\n");
  EXPECT_EQ(Slurp(dir_ / "m.map"), text);
  map.cells[3 + 16][3 + 16] = 1;
  EXPECT_EQ(Slurp(dir_ / "m.map.unsaved"), FormatMapText(map));
  run = Voskar(R"(--map m.map --keys '\m{3,3}\M{3,3}')");
  EXPECT_EQ(run.err, "") << "painted and cleared: nothing to keep";
  run = Voskar(R"(--keys '\m{3,3}')");
  EXPECT_EQ(run.err, "voskar: the map's edits were not saved; they are kept in unsaved.map\n");
  fs::remove(dir_ / "m.map.unsaved");
  fs::create_directories(dir_ / "m.map.unsaved" / "inside");
  run = Voskar(R"(--map m.map --keys '\m{3,3}')");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "voskar: the map's unsaved edits could not be kept: m.map.unsaved: Is a directory\n");
}

TEST_F(VoskarMapOptionsTest, AMapTheGameCannotPlayIsNotWritten) {
  struct Case { const char* keys; const char* err; };
  const Case cases[] = {
      {"mN", "voskar: out.map: not written: the map has no start\n"},
      {R"(\m{2,1})", "voskar: out.map: not written: the start cell (2, 1) is inside a block\n"},
      {R"(\m{exit}\m{2,1})", "voskar: out.map: not written: the exit is the start cell\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Voskar(std::string("--keys '") + c.keys + "' --write-map out.map");
    EXPECT_EQ(run.status, 1) << c.keys;
    EXPECT_EQ(run.err, c.err) << c.keys;
    EXPECT_EQ(Files(), "") << c.keys;
  }
}

TEST_F(VoskarMapOptionsTest, MisusedOptionsShowTheUsage) {
  const char* const lines[] = {
      "--map", "--map ''", "--map a.map --map b.map", "--write-map a.map --png b.png", "--write-map a.map --dump",
      "--dump --png a.png", "--dump --dump", "--write-map a.map --write-map b.map", "--write-map a.map --classic",
      "--map a.map --map b.map --write-map c.map", "--map a.map --map b.map --write-map-lib c.lib --write-map d.map",
      "--map a.map --map b.map --keys i --write-map-lib c.lib", "--write-state-lib s.lib --dump", "--write-state-lib",
  };
  for (const char* line : lines) {
    const Outcome run = Voskar(line);
    EXPECT_EQ(run.status, 1) << line;
    EXPECT_EQ(run.err.rfind("usage: voskar", 0), 0u) << line << ": " << run.err;
    EXPECT_EQ(Files(), "") << line;
  }
}

}  // namespace
}  // namespace voskar::maps
