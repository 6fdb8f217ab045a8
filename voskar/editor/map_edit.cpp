// The edited map and its history. Every state of the map is kept whole (about a kilobyte), so a
// step back is a copy and no edit needs an inverse of its own.
#include "voskar/editor/map_edit.h"

#include <vector>

#include "platform/files/whole_file.h"
#include "voskar/maps/map_file.h"
#include "voskar/maps/playable.h"
#include "voskar/maze/map.h"

namespace voskar::editor {
namespace {

struct Editor {
  EditedMap now{maps::BuiltInMap(), true};
  EditedMap saved = now;
  std::string file;
  std::vector<EditedMap> undo, redo;
  bool inStroke = false;
  bool strokeRecorded = false;  // the open stroke has put its step on the history
};

Editor gEditor;

bool Same(const EditedMap& a, const EditedMap& b) {
  return a.map.cells == b.map.cells && a.hasStart == b.hasStart &&
         (!a.hasStart || a.map.start == b.map.start) &&
         a.map.hasExit == b.map.hasExit && (!a.map.hasExit || a.map.exit == b.map.exit);
}

void Show(const EditedMap& edited) { UseMap(edited.map); }

void Remember(const EditedMap& before) {
  gEditor.undo.push_back(before);
  if (gEditor.undo.size() > kHistorySteps) gEditor.undo.erase(gEditor.undo.begin());
  gEditor.redo.clear();
}

// Puts `next` in place of the map as one step of the history (or of the open stroke's).
bool Become(const EditedMap& next) {
  if (Same(next, gEditor.now)) return false;
  if (!gEditor.inStroke || !gEditor.strokeRecorded) Remember(gEditor.now);
  gEditor.strokeRecorded = gEditor.inStroke;
  gEditor.now = next;
  Show(gEditor.now);
  return true;
}

maps::MapCell WrappedCell(maps::MapCell cell) { return {maps::WrapCoordinate(cell.x), maps::WrapCoordinate(cell.y)}; }

int8_t& CellOf(maps::MazeMap& map, maps::MapCell cell) {
  return map.cells[cell.y - maps::kLowestCoordinate][cell.x - maps::kLowestCoordinate];
}

}  // namespace

void BeginEditing(const maps::MazeMap& map, const std::string& file) {
  gEditor = Editor{};
  gEditor.now = gEditor.saved = EditedMap{map, true};
  gEditor.file = file;
  Show(gEditor.now);
}

const EditedMap& Edited() { return gEditor.now; }

const std::string& MapFile() { return gEditor.file; }

bool Unsaved() { return !Same(gEditor.now, gEditor.saved); }

bool PaintCell(maps::MapCell cell, int8_t value) {
  EditedMap next = gEditor.now;
  CellOf(next.map, WrappedCell(cell)) = static_cast<int8_t>(value & 15);
  return Become(next);
}

bool SetStart(const maps::MapStart& start) {
  EditedMap next = gEditor.now;
  next.map.start = start;
  next.map.start.cell = WrappedCell(start.cell);
  next.hasStart = true;
  return Become(next);
}

bool RemoveStart() {
  EditedMap next = gEditor.now;
  next.hasStart = false;
  return Become(next);
}

bool SetExit(maps::MapCell cell) {
  EditedMap next = gEditor.now;
  next.map.hasExit = true;
  next.map.exit = WrappedCell(cell);
  return Become(next);
}

bool RemoveExit() {
  EditedMap next = gEditor.now;
  next.map.hasExit = false;
  return Become(next);
}

bool EmptyMap() {
  EditedMap next = gEditor.now;
  next.map.cells = {};
  next.hasStart = false;
  next.map.hasExit = false;
  return Become(next);
}

void BeginStroke() {
  gEditor.inStroke = true;
  gEditor.strokeRecorded = false;
}

void EndStroke() { gEditor.inStroke = gEditor.strokeRecorded = false; }

bool Undo() {
  EndStroke();
  if (gEditor.undo.empty()) return false;
  gEditor.redo.push_back(gEditor.now);
  gEditor.now = gEditor.undo.back();
  gEditor.undo.pop_back();
  Show(gEditor.now);
  return true;
}

bool Redo() {
  EndStroke();
  if (gEditor.redo.empty()) return false;
  gEditor.undo.push_back(gEditor.now);
  gEditor.now = gEditor.redo.back();
  gEditor.redo.pop_back();
  Show(gEditor.now);
  return true;
}

bool SaveMap(const std::string& file, std::string& error) {
  error = maps::UnplayableBecause(gEditor.now.map, gEditor.now.hasStart);
  if (!error.empty()) return false;
  if (!platform::WriteWholeFile(file, maps::FormatMapText(gEditor.now.map), error)) return false;
  gEditor.file = file;
  gEditor.saved = gEditor.now;
  return true;
}

bool ReloadMap(std::string& error) {
  if (gEditor.file.empty()) {
    error = "the map has no file yet";
    return false;
  }
  maps::MazeMap map;
  if (!maps::ReadMapFile(gEditor.file, map, error)) return false;
  EndStroke();
  Become(EditedMap{map, true});
  gEditor.saved = gEditor.now;
  return true;
}

std::string BackupFile() { return gEditor.file.empty() ? "unsaved.map" : gEditor.file + ".unsaved"; }

bool KeepUnsavedMap(std::string& error) {
  return platform::WriteWholeFile(BackupFile(), maps::FormatMapText(gEditor.now.map, gEditor.now.hasStart), error);
}

}  // namespace voskar::editor
