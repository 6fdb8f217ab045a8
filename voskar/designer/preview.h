// The preview: the current view built and drawn on the emulated screen.
#pragma once

namespace voskar {

/// Builds the current view and draws it on the emulated screen: the floor marks of every
/// polygon, then the walls the map holds, nearest first. With PauseAfterEach it stops after
/// each wall drawn; false when Esc there (or the end of the keys) ends the program.
bool ShowC64View();

/// Draws PolyBuf as it stands on a cleared emulated screen, as ShowC64View does after building
/// the view: for a view whose polygons were changed after CreateFaceBuf (a game that turns a
/// stored view onto another heading does the same to its copy of the tables).
bool DrawPolyBuf();

}  // namespace voskar
