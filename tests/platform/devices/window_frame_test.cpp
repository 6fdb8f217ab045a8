// The window's frame: its copy, where it lands at whole scales, the client area's pixels with
// it, and the frame pixel under a client pixel.
#include "platform/devices/window_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform {
namespace {

struct PlacementCase {
  int frameWidth, frameHeight, clientWidth, clientHeight;
  FramePlacement want;
};

// The largest whole scale that fits both ways, centred (odd remainders round left and up);
// a frame too large for the client area stays at scale 1 and is cut evenly.
const PlacementCase kPlacements[] = {
  {384, 272, 384, 272, {0, 0, 1}},   {384, 272, 768, 544, {0, 0, 2}},   {384, 272, 1000, 700, {116, 78, 2}},
  {384, 272, 1200, 544, {216, 0, 2}}, {384, 272, 1153, 817, {0, 0, 3}}, {384, 272, 300, 200, {-42, -36, 1}},
  {96, 64, 300, 200, {6, 4, 3}},      {1, 1, 5, 3, {1, 0, 3}},          {0, 0, 640, 480, {0, 0, 1}},
};

TEST(PlaceFrame, TheLargestWholeScaleThatFitsCentred) {
  for (const PlacementCase& c : kPlacements) {
    const FramePlacement got = PlaceFrame(c.frameWidth, c.frameHeight, c.clientWidth, c.clientHeight);
    EXPECT_EQ(got.x, c.want.x) << c.frameWidth << "x" << c.frameHeight << " in " << c.clientWidth << "x" << c.clientHeight;
    EXPECT_EQ(got.y, c.want.y) << c.frameWidth << "x" << c.frameHeight << " in " << c.clientWidth << "x" << c.clientHeight;
    EXPECT_EQ(got.scale, c.want.scale) << c.frameWidth << "x" << c.frameHeight << " in " << c.clientWidth << "x" << c.clientHeight;
  }
}

TEST(FramePoint, RoundsDownSoTheBorderLiesOutside) {
  const FramePlacement at{6, 4, 3};
  const std::array<std::array<int, 4>, 6> cases = {{
    {6, 4, 0, 0}, {8, 6, 0, 0}, {9, 7, 1, 1}, {5, 3, -1, -1}, {2, 2, -2, -1}, {293, 195, 95, 63},
  }};
  for (const auto& c : cases) {
    int x = 0, y = 0;
    FramePoint(at, c[0], c[1], x, y);
    EXPECT_EQ(x, c[2]) << c[0] << "," << c[1];
    EXPECT_EQ(y, c[3]) << c[0] << "," << c[1];
  }
}

TEST(StoreFrame, PaletteIndexesBecomeColoursAndAnIndexPastThePaletteBlack) {
  const std::vector<uint8_t> indexes = {0, 1, 2, 7};
  const std::vector<uint32_t> palette = {0x102030, 0x405060, 0x708090};
  Frame frame;
  frame.width = 2;
  frame.height = 2;
  frame.indexes = indexes.data();
  frame.palette = palette;
  StoredFrame stored;
  StoreFrame(frame, stored);
  EXPECT_EQ(stored.width, 2);
  EXPECT_EQ(stored.pixels, (std::vector<uint32_t>{0x102030, 0x405060, 0x708090, 0}));
  StoreFrame(Frame{}, stored);
  EXPECT_EQ(stored.width, 0) << "no pixels: no frame";
  EXPECT_TRUE(stored.pixels.empty());
}

TEST(ComposeFrame, BlackRoundTheScaledFrameAndCutAtTheEdges) {
  StoredFrame frame{2, 1, {0xAAAAAA, 0xBBBBBB}};
  std::vector<uint32_t> out(6 * 3, 1);
  ComposeFrame(frame, {1, 0, 2}, 6, 3, out.data());
  const uint32_t a = 0xAAAAAA, b = 0xBBBBBB;
  EXPECT_EQ(out, (std::vector<uint32_t>{0, a, a, b, b, 0,
                                        0, a, a, b, b, 0,
                                        0, 0, 0, 0, 0, 0}));
  std::vector<uint32_t> cut(1, 1);
  ComposeFrame(frame, {-1, 0, 1}, 1, 1, cut.data());
  EXPECT_EQ(cut[0], b) << "the frame's first column left of the window";
}

}  // namespace
}  // namespace platform
