// Displayed frames as text, for tests and for reading what a player saw, frame by frame.
#pragma once

#include <cstdint>
#include <string>

#include "c64/chips/display.h"

namespace c64 {

/// The line that heads a file of frames: how the rows' characters are written.
std::string FrameTextLegend();

/// What a frame showed, without its number: the border and the background colour of the
/// visible raster lines as runs ("border 15-90:E 91:9 ..."), then the 25 text rows, each as
/// its 40 characters between bars (as the screen dump writes them) and its 40 colours, one
/// hex digit a cell. A row read with the screen off shows "-" for every character and colour.
std::string FrameContentText(const DisplayedFrame& frame);

/// The heading of frames `frame.number` to `lastNumber`, which showed alike:
/// "frame 12 from cycle 235872" or "frames 12-15 from cycle 235872".
std::string FrameHeading(const DisplayedFrame& frame, uint64_t lastNumber);

}  // namespace c64
