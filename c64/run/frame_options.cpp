// The frame options, apart from the rest of the command line so that each part reads its own.
#include "c64/run/frame_options.h"

#include <cstdlib>

namespace c64 {
namespace {

// A decimal count; false when the text is not one.
bool ParseCount(const std::string& text, uint64_t& out) {
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::strtoull(text.c_str(), nullptr, 10);
  return true;
}

}  // namespace

bool ParseFromCycle(const std::string& value, FrameOptions& options, std::string& error) {
  options.stretchGiven = true;
  if (ParseCount(value, options.fromCycle)) return true;
  error = "bad cycle for --from-cycle: " + value;
  return false;
}

bool ParseFrameCount(const std::string& value, FrameOptions& options, std::string& error) {
  options.stretchGiven = true;
  if (ParseCount(value, options.frames) && options.frames > 0) return true;
  error = "bad frame count for --frames: " + value;
  return false;
}

bool CheckFrameOptions(const FrameOptions& options, std::string& error) {
  if (!options.stretchGiven || WantsStretch(options)) return true;
  error = "--from-cycle and --frames choose the frames of --video and --frames-text; neither is given";
  return false;
}

bool WantsFrames(const FrameOptions& options) { return !options.png.empty() || WantsStretch(options); }

bool WantsStretch(const FrameOptions& options) { return !options.video.empty() || !options.framesText.empty(); }

}  // namespace c64
