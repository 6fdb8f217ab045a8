// STATES.LIB: the maze game's table of standing states, written beside table.dat.
#pragma once

#include <string>

namespace voskar {

/// What writing STATES.LIB did.
struct StateLibraryResult {
  bool written = false;  ///< the file was replaced by the complete library
  std::string error;     ///< why not, when not written
  int turned = 0, mirrored = 0, own = 0;  ///< states shown by a turn, by a mirror, by their own tables
};

/// Works out every standing state's view (PlanStates) for the settings as they stand and
/// writes STATES.LIB to `path`, whole or not at all: KELDRA DATA blocks `states` (labels `view`
/// and `symmetry`, a byte per state), `mirror_ends` (16 bytes per stored view), `own_views`
/// (the states' own tables, labelled View30A, View30B, View30C ... as table.dat labels its
/// views) and `own_index` (their addresses, A B C per view), and the constant
/// `own_view_count`. FSmlX, FSmlY and FRot stay as they were.
StateLibraryResult WriteStateLibrary(const std::string& path);

}  // namespace voskar
