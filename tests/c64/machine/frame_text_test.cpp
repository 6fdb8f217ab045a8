// Displayed frames as text: the colour runs of the visible lines, the rows as read, headings.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "c64/machine/frame_text.h"
#include "c64/machine/machine.h"

namespace c64 {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FrameTextTest : public testing::Test {
 protected:
  void SetUp() override {
    PrepareC64(*m);
    frame = FinishedFrame(Display{}, m->cpu.memory, 0);
  }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  DisplayedFrame frame;
};

TEST_F(FrameTextTest, ColoursAreRunsOfTheVisibleLinesAndRowsAreCharactersAndColours) {
  for (int line = 100; line < 103; ++line) frame.border[line] = 2;
  frame.border[103] = 0xA;
  frame.border[kFirstShownLine - 1] = 1;  // above the picture: not shown
  frame.rows[0].codes[0] = 0x08;          // H
  frame.rows[0].codes[1] = 0xA0;          // the solid block
  frame.rows[0].colours[1] = 0xF;
  frame.rows[24].codes[39] = 0x81;        // a reversed A
  const std::vector<std::string> lines = Lines(FrameContentText(frame));
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "border 15-99:E 100-102:2 103:A 104-286:E");
  EXPECT_EQ(lines[1], "background 15-286:6");
  EXPECT_EQ(lines[2], "|H~" + std::string(38, ' ') + "|EF" + std::string(38, 'E') + "|");
  EXPECT_EQ(lines[26], "|" + std::string(39, ' ') + "a|" + std::string(40, 'E') + "|");
}

TEST_F(FrameTextTest, ARowReadWithTheScreenOffIsDashes) {
  frame.rows[3].screenOn = false;
  const std::vector<std::string> lines = Lines(FrameContentText(frame));
  EXPECT_EQ(lines[2 + 3], "|" + std::string(40, '-') + "|" + std::string(40, '-') + "|");
  EXPECT_EQ(lines[2 + 4], "|" + std::string(40, ' ') + "|" + std::string(40, 'E') + "|");
}

TEST_F(FrameTextTest, HeadingsNameTheFramesAndTheCycleTheyBegan) {
  frame.number = 12;
  frame.startCycle = 12 * kCyclesPerFrame;
  EXPECT_EQ(FrameHeading(frame, 12), "frame 12 from cycle 235872\n");
  EXPECT_EQ(FrameHeading(frame, 15), "frames 12-15 from cycle 235872\n");
  EXPECT_NE(FrameTextLegend().find("15-286"), std::string::npos) << FrameTextLegend();
}

}  // namespace
}  // namespace c64
