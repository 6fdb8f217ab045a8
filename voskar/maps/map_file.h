// Map files: the kit's plain-text maze format, read with exact messages and written whole.
//
// A map file is a picture of the 32 x 32 cells, one character a cell ('.' open floor, 1-9 and
// A-F a block in that colour of VOSKAR's palette), with ';' comments, a "start X Y HEADING
// [SX SY]" line, an optional "exit X Y" line and an optional "name TEXT" line. The picture is the maze seen from above: its
// first row is map y = 15 and the first character of a row map x = -16, so +x runs rightwards
// and +y up the page.
// docs/voskar.md describes the format for users.
#pragma once

#include <string>

#include "voskar/maps/maze_map.h"

namespace voskar::maps {

/// Reads `text`, the contents of the map file called `fileName`, into `map`, with the file's
/// lines in `map.source`. Lines end in LF, CR LF or CR. On a fault, returns false with
/// `message` set to "FILE:LINE:COLUMN: what is wrong" and leaves `map` untouched.
bool ParseMapText(const std::string& text, const std::string& fileName, MazeMap& map,
                  std::string& message);

/// Reads the map file at `path` as ParseMapText does; a file that cannot be read gives
/// "PATH: cannot be read: REASON".
bool ReadMapFile(const std::string& path, MazeMap& map, std::string& message);

/// The map in the file format: what --write-map writes. A map read from a file is written as
/// that file's lines (`map.source`: its comments, blank lines, indents and spelling kept), with
/// the cells and keyword lines that changed in the writer's spelling, an exit or a name it
/// did not have after its start line, and a keyword line whose value has gone left out (its
/// comment kept). A map made in memory comes with comments that explain the format.
/// `hasStart` false (a map whose start was taken away in the editor): the start line is
/// written as a comment, "; no start yet: " before it, so that the file reads as a map that
/// has no start.
std::string FormatMapText(const MazeMap& map, bool hasStart = true);

}  // namespace voskar::maps
