// c64run's videos read back with giflib's decoder, and the stretch of frames with its text.
#include <gtest/gtest.h>
#include <gif_lib.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "c64/machine/machine.h"
#include "c64/run/frame_outputs.h"
#include "c64/run/video_file.h"
#include "c64/screen/colours.h"
#include "c64/screen/picture.h"

namespace c64 {
namespace {

// An animation as a viewer shows it: each image drawn over the screen so far.
struct Shown {
  int width = 0, height = 0;
  std::vector<std::vector<uint8_t>> screens;  // colour indexes after each image
  std::vector<int> delays;                    // hundredths of a second
  bool loops = false;                         // the NETSCAPE2.0 extension asks for a loop
};

Shown Decode(const std::string& path) {
  Shown shown;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return shown;
  if (DGifSlurp(gif) == GIF_OK) {
    shown.width = gif->SWidth;
    shown.height = gif->SHeight;
    std::vector<uint8_t> screen(static_cast<size_t>(shown.width) * shown.height, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      const GifImageDesc& d = image.ImageDesc;
      for (int y = 0; y < d.Height; ++y) {
        for (int x = 0; x < d.Width; ++x) {
          screen[static_cast<size_t>(d.Top + y) * shown.width + d.Left + x] = image.RasterBits[y * d.Width + x];
        }
      }
      shown.screens.push_back(screen);
      GraphicsControlBlock control{};
      DGifSavedExtensionToGCB(gif, i, &control);
      shown.delays.push_back(control.DelayTime);
      for (int e = 0; e < image.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = image.ExtensionBlocks[e];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0") {
          shown.loops = true;
        }
      }
    }
  }
  DGifCloseFile(gif, &error);
  return shown;
}

ScreenPicture Picture(uint8_t border, uint8_t cell) {
  auto m = std::make_unique<Machine>();
  PrepareC64(*m);
  m->cpu.memory[0xD020] = border;
  m->cpu.memory[0x0400 + 500] = 0xA0;
  m->cpu.memory[0xD800 + 500] = cell;
  return DrawScreen(m->cpu.memory);
}

std::string TempPath(const char* name) { return testing::TempDir() + name; }

TEST(VideoFile, RepeatedFramesAreOneImageShownLongerAndTheAnimationLoops) {
  const ScreenPicture a = Picture(kRed, kYellow), b = Picture(kRed, kGreen);
  Video video;
  for (const ScreenPicture* p : {&a, &a, &a, &b, &a}) AddVideoFrame(video, *p);
  const std::string path = TempPath("video_test.gif");
  std::string error;
  ASSERT_TRUE(WriteVideoFile(video, path, error)) << error;
  const Shown shown = Decode(path);
  ASSERT_EQ(shown.width, 384);
  ASSERT_EQ(shown.height, 272);
  EXPECT_EQ(shown.delays, (std::vector<int>{6, 2, 2}));
  ASSERT_EQ(shown.screens.size(), 3u);
  EXPECT_EQ(shown.screens[0], a.pixels);
  EXPECT_EQ(shown.screens[1], b.pixels) << "the second image drawn over the first";
  EXPECT_EQ(shown.screens[2], a.pixels);
  EXPECT_TRUE(shown.loops);
  std::remove(path.c_str());
}

TEST(VideoFile, AFrameShownLongerThanAGifDelaySaysIsShownInPieces) {
  const ScreenPicture a = Picture(kBlue, kWhite);
  Video video;
  for (int i = 0; i < 40'000; ++i) AddVideoFrame(video, a);  // 800 seconds
  const std::string path = TempPath("video_long_test.gif");
  std::string error;
  ASSERT_TRUE(WriteVideoFile(video, path, error)) << error;
  EXPECT_EQ(Decode(path).delays, (std::vector<int>{65535, 80'000 - 65535}));
  std::remove(path.c_str());
}

TEST(VideoFile, AVideoWithoutFramesOrIntoAMissingFolderIsRefusedWithTheReason) {
  Video none;
  std::string error;
  EXPECT_FALSE(WriteVideoFile(none, TempPath("video_none.gif"), error));
  EXPECT_NE(error.find("no displayed frame"), std::string::npos) << error;
  Video one;
  AddVideoFrame(one, Picture(kBlue, kWhite));
  const std::string missing = TempPath("no_such_folder/video.gif");
  EXPECT_FALSE(WriteVideoFile(one, missing, error));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
}

// --- The stretch ----------------------------------------------------------------------

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

DisplayedFrame FrameNumber(uint64_t number, uint8_t code) {
  auto m = std::make_unique<Machine>();
  PrepareC64(*m);
  DisplayedFrame f = FinishedFrame(Display{}, m->cpu.memory, 0);
  f.number = number;
  f.startCycle = number * kCyclesPerFrame;
  f.rows[0].codes[0] = code;
  return f;
}

TEST(FrameOutputs, TheStretchStartsWithTheFrameDrawnAtItsCycleAndFramesShownAlikeAreWrittenOnce) {
  struct Case {
    uint64_t fromCycle, frames;
    const char* headings;
  };
  // Frames 0-9 show A A B B B C C C C C.
  const Case cases[] = {
      {0, UINT64_MAX, "frames 0-1 frames 2-4 frames 5-9 "},
      {3 * kCyclesPerFrame - 1, UINT64_MAX, "frames 2-4 frames 5-9 "},
      {3 * kCyclesPerFrame, 3, "frames 3-4 frame 5 "},
  };
  for (const Case& c : cases) {
    auto machine = std::make_unique<Machine>();
    auto outputs = std::make_unique<FrameOutputs>();
    outputs->options.framesText = TempPath("frames_test.txt");
    outputs->options.fromCycle = c.fromCycle;
    outputs->options.frames = c.frames;
    const char shows[] = "AABBBCCCCC";
    for (uint64_t n = 0; n < 10; ++n) TakeFrame(*outputs, FrameNumber(n, static_cast<uint8_t>(shows[n] - '@')));
    std::string errors;
    ASSERT_TRUE(WriteFrameOutputs(*outputs, *machine, errors)) << errors;
    std::string headings;
    std::istringstream text(ReadText(outputs->options.framesText));
    for (std::string line; std::getline(text, line);) {
      if (line.rfind("frame", 0) == 0 && line.find(" from cycle ") != std::string::npos) {
        headings += line.substr(0, line.find(" from")) + " ";
      }
    }
    EXPECT_EQ(headings, c.headings) << "from cycle " << c.fromCycle;
  }
  std::remove(TempPath("frames_test.txt").c_str());
}

}  // namespace
}  // namespace c64
