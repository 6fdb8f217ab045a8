// The frames of a run into files. The stretch is chosen by the cycle it starts at and the
// number of frames; frames that show alike are written once, in the text with their range and
// in the video for their whole time.
#include "c64/run/frame_outputs.h"

#include "c64/machine/frame_text.h"
#include "c64/run/messages.h"
#include "c64/run/png_file.h"
#include "c64/screen/picture.h"
#include "platform/files/whole_file.h"

namespace c64 {
namespace {

bool InStretch(const FrameOutputs& o, const DisplayedFrame& frame) {
  return frame.startCycle + kCyclesPerFrame > o.options.fromCycle && o.taken < o.options.frames;
}

void FlushText(FrameOutputs& o) {
  if (o.shownText.empty()) return;
  o.text += FrameHeading(o.shown, o.shownLast) + o.shownText;
  o.shownText.clear();
}

void TakeText(FrameOutputs& o, const DisplayedFrame& frame) {
  std::string content = FrameContentText(frame);
  if (!o.shownText.empty() && content == o.shownText) {
    o.shownLast = frame.number;
    return;
  }
  FlushText(o);
  o.shown = frame;
  o.shownLast = frame.number;
  o.shownText = std::move(content);
}

bool WriteText(FrameOutputs& o, std::string& error) {
  FlushText(o);
  const std::string text = FrameTextLegend() + o.text;
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return platform::WriteWholeFile(o.options.framesText, bytes, platform::FileKind::kText, error) || CannotWrite(error);
}

// Runs one write, and notes why it failed.
template <typename Write>
bool Noted(std::string& errors, Write write) {
  std::string error;
  if (write(error)) return true;
  errors += error + "\n";
  return false;
}

}  // namespace

void TakeFrame(FrameOutputs& outputs, const DisplayedFrame& frame) {
  if (!WantsStretch(outputs.options) || !InStretch(outputs, frame)) return;
  ++outputs.taken;
  if (!outputs.options.video.empty()) AddVideoFrame(outputs.video, DrawFrame(frame));
  if (!outputs.options.framesText.empty()) TakeText(outputs, frame);
}

bool WriteFrameOutputs(FrameOutputs& outputs, const Machine& machine, std::string& errors) {
  const Display& display = machine.io.display;
  const DisplayedFrame drawing = FinishedFrame(display, machine.cpu.memory, machine.cpu.cycles);
  if (outputs.taken == 0) TakeFrame(outputs, drawing);
  const FrameOptions& o = outputs.options;
  bool ok = true;
  if (!o.png.empty()) {
    const DisplayedFrame& last = display.completed > 0 ? display.last : drawing;
    ok &= Noted(errors, [&](std::string& error) { return WritePicturePng(o.png, DrawFrame(last), error); });
  }
  if (!o.video.empty()) {
    ok &= Noted(errors, [&](std::string& error) { return WriteVideoFile(outputs.video, o.video, error); });
  }
  if (!o.framesText.empty()) ok &= Noted(errors, [&](std::string& error) { return WriteText(outputs, error); });
  return ok;
}

}  // namespace c64
