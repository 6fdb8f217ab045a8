// The map being edited in the designer: the maze in use as the mouse and the map keys change it,
// with undo and redo, and its file: saved (whole or not at all, and only when the game could play
// it), read again, and kept in a backup beside it when the run ends with edits unsaved.
#pragma once

#include <cstddef>
#include <string>

#include "voskar/maps/maze_map.h"

namespace voskar::editor {

/// The map as it is being edited: the maze, and whether it has a start yet (an emptied map
/// has none until one is set).
struct EditedMap {
  maps::MazeMap map;
  bool hasStart = true;
};

/// How many edits can be undone; older ones are forgotten.
inline constexpr size_t kHistorySteps = 1000;

/// Starts editing `map`, read from `file` ("" for a map with no file yet, as the built-in maze):
/// the history is emptied and the map counts as saved. Before the first call the built-in maze
/// is edited, with no file.
void BeginEditing(const maps::MazeMap& map, const std::string& file);

/// The map as it stands.
const EditedMap& Edited();

/// The map's file; empty while it has none.
const std::string& MapFile();

/// True when the map differs from the one last read or saved.
bool Unsaved();

/// The edits. Each makes the maze in use (GetMap, so the next view) the edited map at once and
/// is one step of the history, or part of the open stroke's step; false when it changed nothing.
/// Cells wrap as the map does.
bool PaintCell(maps::MapCell cell, int8_t value);
bool SetStart(const maps::MapStart& start);
bool RemoveStart();
bool SetExit(maps::MapCell cell);
bool RemoveExit();
/// Every cell open floor, no start, no exit.
bool EmptyMap();

/// Opens a stroke (a mouse drag): the edits until EndStroke are one step of the history.
void BeginStroke();
void EndStroke();

/// One step back or forward in the history (an open stroke ends first); false when there is
/// nothing to undo or redo.
bool Undo();
bool Redo();

/// Writes the map to `file` through the kit's whole-file writer and makes it the map's file.
/// False, with the reason in `error`, when the game could not play the map (nothing is
/// written) or the file could not be written (the old one is kept).
bool SaveMap(const std::string& file, std::string& error);

/// Reads the map's file again in place of the map (one step of the history, so it can be
/// undone). False, with the reader's message in `error`, when it has no file or the file is no
/// map; the map is then as it was.
bool ReloadMap(std::string& error);

/// Where KeepUnsavedMap writes: the map's file with ".unsaved" added, or "unsaved.map" in the
/// current folder for a map with no file.
std::string BackupFile();

/// Writes the map as it stands to BackupFile(), as a map file (without a start line, commented
/// out, when it has no start). False, with the reason in `error`, when it cannot be written.
bool KeepUnsavedMap(std::string& error);

}  // namespace voskar::editor
