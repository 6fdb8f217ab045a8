// The maze game's view read from memory and from a displayed frame.
#include "tests/maze/harness/views.h"

#include "c64/chips/io.h"

namespace maze_harness {

std::string ViewOf(const c64::Memory& m) {
  const uint16_t screen = c64::VisibleScreen(m);
  std::string view(m.begin() + screen, m.begin() + screen + 1000);
  for (int i = 0; i < 1000; ++i) view += static_cast<char>(m[0xD800 + i] & 0x0F);
  return view;
}

std::string ViewOf(const c64::DisplayedFrame& frame) {
  std::string view;
  for (const c64::FrameRow& row : frame.rows) view.append(row.codes.begin(), row.codes.end());
  for (const c64::FrameRow& row : frame.rows) {
    for (const uint8_t colour : row.colours) view += static_cast<char>(colour & 0x0F);
  }
  return view;
}

}  // namespace maze_harness
