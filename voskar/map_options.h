// VOSKAR's map options: --map FILE, --write-map FILE, --write-map-lib FILE.
#pragma once

#include <string>
#include <vector>

namespace voskar {

/// The map options of one command line; an empty name is an option not given.
struct MapOptions {
  std::string map;          ///< --map: the maze to use instead of the built-in one
  std::vector<std::string> moreMaps;  ///< further --map files: the game's next levels
  std::string writeMap;     ///< --write-map: where to write the maze as a map file
  std::string writeMapLib;  ///< --write-map-lib: where to write it as the maze game's MAP.LIB
};

/// Takes the map option at argv[i] and its file name, advancing i past it. False when argv[i]
/// is no map option, its name is missing or empty, or the option was given before (--map may
/// come again: each further map is a level of MAP.LIB).
bool TakeMapOption(int argc, char** argv, int& i, MapOptions& options);

/// False when further --map files come with anything but --write-map-lib alone.
bool MapOptionsAgree(const MapOptions& options);

/// True when the run writes map files and does nothing else.
bool WritesMapFilesOnly(const MapOptions& options);

/// With --map, reads the map file, makes it the maze in use and puts the viewer at its start.
/// A bad file is reported on standard error ("voskar: FILE:LINE:COLUMN: ...") and gives false.
bool LoadMapOption(const MapOptions& options);

/// Writes the maze in use to the --write-map and --write-map-lib files, each whole or not at
/// all; MAP.LIB holds it as the game's first level and the further --map files as the next
/// ones, in order. Returns the exit status: 0, or 1 after a message on standard error.
int WriteMapFiles(const MapOptions& options);

}  // namespace voskar
