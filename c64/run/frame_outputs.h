// Where c64run's displayed frames go: the stretch of the run into the video and the text, the
// last complete frame into the picture.
#pragma once

#include <cstdint>
#include <string>

#include "c64/chips/display.h"
#include "c64/machine/machine.h"
#include "c64/run/frame_options.h"
#include "c64/run/video_file.h"

namespace c64 {

/// The frames of the stretch as they come, made into what the options ask for.
struct FrameOutputs {
  FrameOptions options;
  uint64_t taken = 0;        ///< frames of the stretch so far
  Video video;
  std::string text;          ///< --frames-text: what is written so far
  DisplayedFrame shown;      ///< the frames not yet written to `text` ...
  uint64_t shownLast = 0;    ///< ... from shown.number to this one, all alike
  std::string shownText;     ///< ... and what they showed; empty when none is pending
};

/// Takes the next frame the run completed (the stretch keeps those the options choose).
void TakeFrame(FrameOutputs& outputs, const DisplayedFrame& frame);

/// Writes the files asked for, once the run has ended: the picture of the last complete frame
/// (the frame being drawn, finished from memory as the run left it, when none was complete),
/// the video and the text of the stretch. A stretch that no complete frame fell into takes the
/// frame being drawn the same way. False with every failure's reason, a line each, in `errors`.
bool WriteFrameOutputs(FrameOutputs& outputs, const Machine& machine, std::string& errors);

}  // namespace c64
