// The frames of docs/voskar.md are current: each frame listed in docs/frames/frames.txt is
// rendered again by `voskar --keys KEYS --png` (a NAME.c64.png by `--c64-png`, the same view
// as the C64 shows it; a NAME.window.png by `--window-png`, the whole window) and must match
// the committed PNG pixel for pixel; the manual shows exactly the frames the list names.
// `make docs-frames` rewrites them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "voskar/graphics/png_io.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFrames = fs::path(DOCS_DIR) / "frames";

struct Frame {
  std::string name;
  std::string keys;  // as voskar --keys takes them; empty for the initial view
};

bool EndsWith(const std::string& name, const std::string& suffix) {
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// NAME.c64.png is the C64's picture of the view, NAME.window.png the whole window with its
// panels; both are pictures of 0xRRGGBB pixels, not the designer's screen.
const char* PictureOption(const std::string& name) {
  if (EndsWith(name, ".c64.png")) return "--c64-png";
  if (EndsWith(name, ".window.png")) return "--window-png";
  return "--png";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// frames.txt: "NAME.png KEYS" per line; blank lines and "#" lines are skipped.
std::vector<Frame> ReadFrameList() {
  std::vector<Frame> frames;
  std::istringstream in(ReadFile(kFrames / "frames.txt"));
  for (std::string line; std::getline(in, line);) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t gap = line.find_first_of(" \t");
    frames.push_back({line.substr(0, gap), gap == std::string::npos ? "" : Trim(line.substr(gap))});
  }
  return frames;
}

// Runs voskar in a scratch folder (a dump or a save writes files there); status 0 on success.
int Render(const Frame& frame, const fs::path& png) {
  const fs::path dir = png.parent_path();
  std::vector<std::string> args{"voskar"};
  if (!frame.keys.empty()) args.insert(args.end(), {"--keys", frame.keys});
  args.insert(args.end(), {PictureOption(frame.name), png.string()});
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0 || !freopen("/dev/null", "wb", stdout)) _exit(127);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(VOSKAR_BIN, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FirstDifference(const std::vector<uint8_t>& want, const std::vector<uint8_t>& got) {
  size_t count = 0, first = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != got[i] && count++ == 0) first = i;
  }
  return std::to_string(count) + " pixels differ, the first at x " + std::to_string(first % 640) + ", y " +
         std::to_string(first / 640);
}

TEST(ManualFrames, AreCurrent) {
  const std::vector<Frame> frames = ReadFrameList();
  ASSERT_FALSE(frames.empty()) << kFrames / "frames.txt" << " lists no frames";
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.name + " (keys \"" + frame.keys + "\")");
    const fs::path dir = fs::path(SCRATCH_DIR) / fs::path(frame.name).stem();
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(Render(frame, dir / frame.name), 0);
    std::string error;
    if (std::string(PictureOption(frame.name)) != "--png") {
      voskar::graphics::RgbImage want, got;
      ASSERT_TRUE(voskar::graphics::ReadRgbPng((kFrames / frame.name).string(), want, error)) << error;
      ASSERT_TRUE(voskar::graphics::ReadRgbPng((dir / frame.name).string(), got, error)) << error;
      EXPECT_TRUE(want.width == got.width && want.height == got.height && want.pixels == got.pixels)
          << "the picture differs; `make docs-frames` renders them again";
      continue;
    }
    std::vector<uint8_t> want, got;
    ASSERT_TRUE(voskar::graphics::ReadScreenPng((kFrames / frame.name).string(), want, error)) << error;
    ASSERT_TRUE(voskar::graphics::ReadScreenPng((dir / frame.name).string(), got, error)) << error;
    EXPECT_TRUE(want == got) << FirstDifference(want, got) << "; `make docs-frames` renders them again";
  }
}

TEST(ManualFrames, AreTheOnesTheManualShows) {
  std::set<std::string> listed, shown;
  for (const Frame& frame : ReadFrameList()) listed.insert(frame.name);
  const std::string manual = ReadFile(fs::path(DOCS_DIR) / "voskar.md");
  static const std::regex image(R"(\]\(frames/([^)]+)\))");
  for (std::sregex_iterator it(manual.begin(), manual.end(), image), end; it != end; ++it) {
    shown.insert((*it)[1]);
  }
  EXPECT_EQ(shown, listed) << "docs/voskar.md shows other frames than docs/frames/frames.txt lists";
}

}  // namespace
