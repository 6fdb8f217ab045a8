// The map editor's model: every edit is the maze in use at once, a long history that can be
// walked both ways, strokes as one step, and the map's file: saved only when playable, whole or
// not at all, read again, and a backup of edits not saved.
#include "voskar/editor/map_edit.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "test_files.h"
#include "voskar/maps/map_file.h"
#include "voskar/maze/map.h"

namespace voskar::editor {
namespace {

namespace fs = std::filesystem;
using maps::MapCell;
using voskar_test::Slurp;
using voskar_test::Write;

class MapEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    dir_ = fs::path(SCRATCH_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    BeginEditing(maps::BuiltInMap(), "");
  }
  void TearDown() override {
    fs::current_path(home_);
    BeginEditing(maps::BuiltInMap(), "");
  }
  fs::path home_, dir_;
};

TEST_F(MapEditTest, AnEditIsTheMazeInUseAtOnce) {
  EXPECT_EQ(GetMap(0, 0), 0);
  EXPECT_TRUE(PaintCell({0, 0}, 9));
  EXPECT_EQ(GetMap(0, 0), 9);
  EXPECT_EQ(GetMap(32, -32), 9) << "the map wraps";
  EXPECT_FALSE(PaintCell({0, 0}, 9)) << "nothing changed";
  EXPECT_TRUE(PaintCell({17, 0}, 4)) << "cells wrap as the map does";
  EXPECT_EQ(GetMap(-15, 0), 4);
  EXPECT_TRUE(PaintCell({0, 0}, 0));
  EXPECT_EQ(GetMap(0, 0), 0);
  EXPECT_TRUE(EmptyMap());
  EXPECT_EQ(CurrentMap().cells, maps::MapCells{});
  EXPECT_FALSE(Edited().hasStart);
  EXPECT_FALSE(Edited().map.hasExit);
}

// 150 edits back to the start and forward again; a new edit forgets what could be redone.
TEST_F(MapEditTest, UndoAndRedoWalkAHistoryOfMoreThanAHundredSteps) {
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(PaintCell({int16_t(i % 32 - 16), int16_t(i / 32 - 16)}, int8_t(1 + i % 15)));
  const maps::MapCells painted = CurrentMap().cells;
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(Undo()) << i;
  EXPECT_FALSE(Undo());
  EXPECT_EQ(CurrentMap().cells, maps::BuiltInMap().cells);
  EXPECT_FALSE(Unsaved());
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(Redo()) << i;
  EXPECT_FALSE(Redo());
  EXPECT_EQ(CurrentMap().cells, painted);
  ASSERT_TRUE(Undo());
  ASSERT_TRUE(SetExit({5, 5}));
  EXPECT_FALSE(Redo()) << "the new edit took the redo's place";
  ASSERT_TRUE(Undo());
  EXPECT_FALSE(Edited().map.hasExit);
  ASSERT_TRUE(Undo());
  EXPECT_EQ(GetMap(int16_t(149 % 32 - 16), int16_t(149 / 32 - 16)), 0);
}

TEST_F(MapEditTest, TheOldestStepsBeyondTheHistoryAreForgotten) {
  for (size_t i = 0; i < kHistorySteps + 5; ++i) ASSERT_TRUE(PaintCell({0, 0}, int8_t(1 + i % 2)));
  size_t undone = 0;
  while (Undo()) ++undone;
  EXPECT_EQ(undone, kHistorySteps);
  EXPECT_EQ(GetMap(0, 0), 2 - int(5 % 2)) << "the map as it was after the fifth edit";
}

TEST_F(MapEditTest, AStrokeIsOneStep) {
  BeginStroke();
  for (int16_t x = -5; x <= 5; ++x) PaintCell({x, 8}, 3);
  PaintCell({-5, 8}, 3);
  EndStroke();
  PaintCell({0, 9}, 4);
  ASSERT_TRUE(Undo());
  EXPECT_EQ(GetMap(0, 8), 3);
  ASSERT_TRUE(Undo());
  for (int16_t x = -5; x <= 5; ++x) EXPECT_EQ(GetMap(x, 8), 0) << x;
  EXPECT_FALSE(Undo());
  // A stroke that changes nothing leaves no step.
  BeginStroke();
  PaintCell({0, 0}, 0);
  EndStroke();
  EXPECT_FALSE(Undo());
}

TEST_F(MapEditTest, UnsavedFollowsTheMapNotTheEdits) {
  EXPECT_FALSE(Unsaved());
  PaintCell({1, 1}, 2);
  EXPECT_TRUE(Unsaved());
  PaintCell({1, 1}, 0);
  EXPECT_FALSE(Unsaved()) << "painted back: the map as read";
  RemoveStart();
  EXPECT_TRUE(Unsaved());
  Undo();
  EXPECT_FALSE(Unsaved());
  maps::MapStart start = Edited().map.start;
  start.heading = 7;
  SetStart(start);
  EXPECT_TRUE(Unsaved());
}

// Only a map the game could play is saved; what is saved reads back as the map; the file and
// the saved state follow.
TEST_F(MapEditTest, SavingWritesAPlayableMapWholeAndOnlyThat) {
  struct Case {
    const char* what;
    void (*edit)();
    const char* because;
  };
  const Case refused[] = {
      {"no start", [] { EmptyMap(); }, "the map has no start"},
      {"the start in a block", [] { PaintCell({2, 1}, 1); }, "the start cell (2, 1) is inside a block"},
      {"the exit in a block", [] { SetExit({4, 0}); }, "the exit cell (4, 0) is inside a block"},
      {"the exit on the start", [] { SetExit({2, 1}); }, "the exit is the start cell"},
  };
  Write("kept.map", "an older file\n");
  for (const Case& c : refused) {
    BeginEditing(maps::BuiltInMap(), "kept.map");
    c.edit();
    std::string error;
    EXPECT_FALSE(SaveMap("kept.map", error)) << c.what;
    EXPECT_EQ(error, c.because) << c.what;
    EXPECT_EQ(Slurp("kept.map"), "an older file\n") << c.what;
    EXPECT_TRUE(Unsaved()) << c.what;
  }
  BeginEditing(maps::BuiltInMap(), "");
  SetExit({3, 3});
  PaintCell({-7, 12}, 14);
  std::string error;
  ASSERT_TRUE(SaveMap("new.map", error)) << error;
  EXPECT_EQ(MapFile(), "new.map");
  EXPECT_FALSE(Unsaved());
  maps::MazeMap read;
  ASSERT_TRUE(maps::ReadMapFile("new.map", read, error)) << error;
  EXPECT_EQ(read.cells, CurrentMap().cells);
  EXPECT_TRUE(read.hasExit);
  EXPECT_EQ(read.exit, (MapCell{3, 3}));
  EXPECT_EQ(Slurp("new.map"), maps::FormatMapText(CurrentMap()));
  EXPECT_FALSE(fs::exists("new.map.part"));
}

TEST_F(MapEditTest, ASaveThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
  fs::create_directories("folder.map/inside");
  std::string error;
  EXPECT_FALSE(SaveMap("folder.map", error));
  EXPECT_EQ(error, "folder.map: Is a directory");
  EXPECT_TRUE(fs::is_directory("folder.map/inside"));
  EXPECT_FALSE(SaveMap("no/such/folder/x.map", error));
  EXPECT_EQ(error, "no/such/folder/x.map: No such file or directory");
  EXPECT_EQ(MapFile(), "") << "the file stays what it was";
}

TEST_F(MapEditTest, ReadingAgainTakesTheFileAsItIsNowAndCanBeUndone) {
  std::string error;
  EXPECT_FALSE(ReloadMap(error));
  EXPECT_EQ(error, "the map has no file yet");
  ASSERT_TRUE(SaveMap("m.map", error)) << error;
  maps::MazeMap changed = maps::BuiltInMap();
  changed.cells[0][0] = 12;
  Write("m.map", maps::FormatMapText(changed));
  PaintCell({5, 5}, 3);
  ASSERT_TRUE(ReloadMap(error)) << error;
  EXPECT_EQ(GetMap(-16, -16), 12);
  EXPECT_EQ(GetMap(5, 5), 0);
  EXPECT_FALSE(Unsaved());
  ASSERT_TRUE(Undo());
  EXPECT_EQ(GetMap(5, 5), 3);
  Write("m.map", "start 1 1 1\n");
  EXPECT_FALSE(ReloadMap(error));
  EXPECT_EQ(error, "m.map:1:12: the map ends after 0 rows; it has 32");
  EXPECT_EQ(GetMap(5, 5), 3) << "a file that is no map changes nothing";
}

TEST_F(MapEditTest, TheBackupLiesBesideTheMapAndReadsBack) {
  PaintCell({0, 3}, 6);
  std::string error;
  EXPECT_EQ(BackupFile(), "unsaved.map");
  ASSERT_TRUE(KeepUnsavedMap(error)) << error;
  maps::MazeMap read;
  ASSERT_TRUE(maps::ReadMapFile("unsaved.map", read, error)) << error;
  EXPECT_EQ(read.cells, CurrentMap().cells);
  BeginEditing(maps::BuiltInMap(), "sub/my.map");
  fs::create_directories("sub");
  EmptyMap();
  EXPECT_EQ(BackupFile(), "sub/my.map.unsaved");
  ASSERT_TRUE(KeepUnsavedMap(error)) << error;
  const std::string text = Slurp("sub/my.map.unsaved");
  EXPECT_NE(text.find("\n; no start yet: start "), std::string::npos) << text;
  EXPECT_FALSE(maps::ReadMapFile("sub/my.map.unsaved", read, error));
  EXPECT_NE(error.find("no start line"), std::string::npos) << error;
}

// A start taken away stays away in the backup wherever the file had its start line: first in
// the file, indented, with a comment after it.
TEST_F(MapEditTest, TheBackupOfAMapWithoutAStartHasNoStartWhereverItsLineWas) {
  const std::string rows = [] {
    std::string text;
    for (int row = 0; row < 32; ++row) text += std::string(32, '.') + "\n";
    return text;
  }();
  const std::string starts[] = {"start 1 2 6", "   start 1 2 6", "\tstart 1 2 6 0 1   ; facing up"};
  for (const std::string& start : starts) {
    maps::MazeMap map;
    std::string error;
    ASSERT_TRUE(maps::ParseMapText(start + "\n" + rows, "m.map", map, error)) << error;
    BeginEditing(map, "m.map");
    RemoveStart();
    ASSERT_TRUE(KeepUnsavedMap(error)) << error;
    EXPECT_EQ(Slurp("m.map.unsaved"), "; no start yet: " + start + "\n" + rows) << start;
    maps::MazeMap read;
    EXPECT_FALSE(maps::ReadMapFile("m.map.unsaved", read, error)) << start;
    EXPECT_EQ(error, "m.map.unsaved:33:33: no start line (start X Y HEADING)") << start;
  }
}

}  // namespace
}  // namespace voskar::editor
