// The view the maze game shows, as 2000 bytes: the 1000 screen codes of the screen the VIC
// shows, then the 1000 colours of colour RAM (low nybble), read from memory or from a frame.
#pragma once

#include <string>

#include "c64/chips/display.h"
#include "c64/cpu/cpu.h"

namespace maze_harness {

/// The view in memory: the visible screen ($D018, $DD00) and colour RAM.
std::string ViewOf(const c64::Memory& m);

/// The view a displayed frame shows: its rows' screen codes, then their colours.
std::string ViewOf(const c64::DisplayedFrame& frame);

}  // namespace maze_harness
