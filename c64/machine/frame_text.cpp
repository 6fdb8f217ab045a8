// Frames as text: the lines a picture shows, colour runs first, then the rows as read.
#include "c64/machine/frame_text.h"

#include "c64/machine/text.h"

namespace c64 {
namespace {

constexpr int kLastShownLine = kFirstShownLine + kShownLines - 1;

void AppendRuns(std::string& out, const char* name, const std::array<uint8_t, kLinesPerFrame>& colours) {
  out += name;
  for (int line = kFirstShownLine; line <= kLastShownLine;) {
    int end = line;
    while (end < kLastShownLine && colours[end + 1] == colours[line]) ++end;
    out += ' ' + std::to_string(line);
    if (end > line) out += '-' + std::to_string(end);
    out += ':';
    out += ColourText(colours[line]);
    line = end + 1;
  }
  out += '\n';
}

void AppendRow(std::string& out, const FrameRow& row) {
  std::string text = "|", colours = "|";
  for (int column = 0; column < kTextColumns; ++column) {
    text += row.screenOn ? ScreenCodeText(row.codes[column]) : '-';
    colours += row.screenOn ? ColourText(row.colours[column]) : '-';
  }
  out += text + colours + "|\n";
}

}  // namespace

std::string FrameTextLegend() {
  return "frames as displayed: border and background of raster lines " + std::to_string(kFirstShownLine) + "-" +
         std::to_string(kLastShownLine) + ", then each row's characters (~ reversed space, a-z reversed letters, ` other"
         " codes) and colours\n";
}

std::string FrameContentText(const DisplayedFrame& frame) {
  std::string out;
  AppendRuns(out, "border", frame.border);
  AppendRuns(out, "background", frame.background);
  for (const FrameRow& row : frame.rows) AppendRow(out, row);
  return out;
}

std::string FrameHeading(const DisplayedFrame& frame, uint64_t lastNumber) {
  const std::string from = " from cycle " + std::to_string(frame.startCycle) + "\n";
  if (lastNumber == frame.number) return "frame " + std::to_string(frame.number) + from;
  return "frames " + std::to_string(frame.number) + "-" + std::to_string(lastNumber) + from;
}

}  // namespace c64
