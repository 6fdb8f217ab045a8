// The initial view against its golden text dump, and the voskar program's command line.
//
// The golden file holds the five status lines and the 40 x 25 cells of the emulated screen
// ("." black, a hex digit for the cell's colour). After a deliberate change, rewrite it with
//   build/tests/bin/voskar_designer_tests --bless --gtest_filter='*Golden*'
// and review the diff. A bless run that rewrites the file fails, so it never counts as a pass;
// ctest never passes --bless, and nothing in the environment turns it on.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "c64/screen/colours.h"
#include "designer_fixture.h"
#include "voskar/screen/c64_screen.h"
#include "voskar/designer/designer.h"
#include "voskar/designer/display.h"
#include "voskar/designer/preview.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/settings.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/png_io.h"
#include "voskar/graphics/scripted_keys.h"

using voskar_test::CellArt;
using voskar_test::DesignerTest;
using voskar_test::TextRow;

namespace {

namespace gfx = voskar::graphics;

const std::string kGolden = std::string(KIT_TEST_DATA) + "/voskar/golden/initial_view.txt";

bool blessing = false;  // --bless: the golden view is rewritten from this run

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The screen as the golden file shows it.
std::string ViewDump() {
  std::string dump;
  for (int row = 1; row <= 5; ++row) dump += "text " + std::to_string(row) + ": " + TextRow(row) + "\n";
  return dump + "cells:\n" + CellArt();
}

// Runs the designer without a window on `keys` (key codes) and loads its final frame.
void RunScripted(const std::string& keys) {
  static std::string script;
  script = keys;
  voskar::UseGraphicsDriver({[](std::string&) {
                               gfx::UseScriptedKeys(script);
                               return true;
                             },
                             gfx::UseNoConsole});
  ASSERT_EQ(voskar::RunDesigner(), 0);
  gfx::LoadScreen(voskar::FinalFrame());
}

TEST_F(DesignerTest, InitialViewMatchesTheGoldenDump) {
  RunScripted("");
  EXPECT_EQ(std::getenv("VOSKAR_UPDATE_GOLDEN"), nullptr)
      << "VOSKAR_UPDATE_GOLDEN is not read any more: bless with voskar_designer_tests --bless";
  if (blessing && ViewDump() != Slurp(kGolden)) {
    std::ofstream(kGolden, std::ios::binary) << ViewDump();
    ADD_FAILURE() << "golden view rewritten, review the diff: " << kGolden;
    return;
  }
  EXPECT_EQ(ViewDump(), Slurp(kGolden));
}

// The voskar program, run in the scratch directory with its output kept there.
class ProgramTest : public DesignerTest {
 protected:
  int Run(const std::string& arguments) {
    const std::string line = "cd '" + Path("") + "' && " + env_ + "'" + VOSKAR_BIN + "' " + arguments +
                             " >stdout.txt 2>stderr.txt";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Out() { return Slurp(Path("stdout.txt")); }
  std::string Err() { return Slurp(Path("stderr.txt")); }
  // Loads a frame written by --png onto the screen.
  void Load(const std::string& name) {
    std::vector<uint8_t> frame;
    std::string error;
    ASSERT_TRUE(gfx::ReadScreenPng(Path(name), frame, error)) << error;
    gfx::LoadScreen(frame.data());
  }
  std::string env_;
};

TEST_F(ProgramTest, PngAloneWritesTheInitialView) {
  ASSERT_EQ(Run("--png start.png"), 0) << Err();
  ASSERT_EQ(Run("--keys '' --png empty.png"), 0) << Err();
  EXPECT_EQ(Slurp(Path("start.png")), Slurp(Path("empty.png")));
  Load("start.png");
  EXPECT_EQ(ViewDump(), Slurp(kGolden));
  EXPECT_EQ(Out(), "");
}

TEST_F(ProgramTest, ScriptedRunWritesItsFilesAndStopsReadingAtEsc) {
  ASSERT_EQ(Run("--keys 'rif!i1~ \\er' --png end.png"), 0) << Err();
  EXPECT_EQ(Slurp(Path("view1.sav")), "7 2 1 2 1\n");
  EXPECT_EQ(Slurp(Path("table.dat")), Slurp(std::string(KIT_TEST_DATA) + "/voskar/golden/table.dat"));
  EXPECT_EQ(Out(), "") << "the dump's report goes to the screen";
  Load("end.png");
  EXPECT_EQ(TextRow(1), "(S[X],S[Y],[R]) = (1,1,16) [S]cale: 100.0000  [V]iewAngle: 0.0000");
  EXPECT_EQ(TextRow(5), "1-5=Load SHIFT+#=Save  \\=Dump   Wire[f]rame: ON");
}

TEST_F(ProgramTest, KeysRunningOutKeepTheFrameThenShown) {
  ASSERT_EQ(Run("--keys 'rr~' --png dump.png"), 0) << Err();
  Load("dump.png");
  EXPECT_EQ(TextRow(25), "") << "the frame of the dump's wait";
  EXPECT_EQ(TextRow(23), "Press a key...");
}

TEST_F(ProgramTest, BadCommandLinesGetTheUsage) {
  const char* cases[] = {"--frob",       "--keys",         "--png",           "--dump --png x.png",
                         "--keys a --keys b", "--png a.png --png b.png", "dump", "--png ''",
                         "--classic --png x.png", "--classic --dump", "--help --dump", "--c64-png",
                         "--c64-png a.png --c64-png b.png", "-h x", "--keys '\\q'"};
  for (const char* arguments : cases) {
    EXPECT_EQ(Run(arguments), 1) << arguments;
    EXPECT_NE(Err().find("usage: voskar"), std::string::npos) << arguments << ": " << Err();
  }
  EXPECT_NE(Err().find("bad key escape \"\\q\""), std::string::npos) << Err();
}

TEST_F(ProgramTest, HelpGivesTheUsageAndEveryKeyOnStdout) {
  for (const char* arguments : {"--help", "-h"}) {
    ASSERT_EQ(Run(arguments), 0) << arguments;
    EXPECT_EQ(Err(), "") << arguments;
    EXPECT_EQ(Out().rfind("usage: voskar", 0), 0u) << Out();
    for (const char* key : {"--c64-png FILE", "--classic", "Esc          quit", "~            dump",
                            "! @ # $ %    save view1.sav", "z / Z        EyeZLoc", "--window-png FILE",
                            "\\m{X,Y} a click on map cell", "m            map mode", "b            solid walls",
                            "Ctrl-Z       undo", "Ctrl-S       save the map", "I K J L      the same, painting",
                            "N            empty the map", "FILE.unsaved"}) {
      EXPECT_NE(Out().find(key), std::string::npos) << arguments << " lacks " << key;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(Path("table.dat")));
}

// The C64 picture of a scripted run: 600 x 400, each cell 15 x 16 pixels of one C64 colour.
TEST_F(ProgramTest, C64PngWritesTheFinalCellsAsTheC64ShowsThem) {
  ASSERT_EQ(Run("--keys 'rr' --png end.png --c64-png end64.png"), 0) << Err();
  gfx::RgbImage picture;
  std::string error;
  ASSERT_TRUE(gfx::ReadRgbPng(Path("end64.png"), picture, error)) << error;
  ASSERT_EQ(picture.width, 600);
  ASSERT_EQ(picture.height, 400);
  Load("end.png");
  for (int16_t y = 0; y < 25; ++y) {
    for (int16_t x = 0; x < 40; ++x) {
      const uint32_t want = c64::kC64Palette[c64::VoskarToC64(voskar::C64GetPixel(x, y))];
      for (int py = y * 16; py < y * 16 + 16; ++py) {
        for (int px = x * 15; px < x * 15 + 15; ++px) {
          ASSERT_EQ(picture.pixels[static_cast<size_t>(py) * 600 + px], want) << "cell " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(ProgramTest, UnwritableFrameIsReported) {
  EXPECT_EQ(Run("--png " + Path("no/such/dir/x.png")), 1);
  EXPECT_NE(Err().find("voskar: "), std::string::npos) << Err();
}

TEST_F(ProgramTest, NoDisplayIsAGraphicsError) {
  env_ = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ";  // no console driver either
  EXPECT_EQ(Run(""), 1);
  const std::string prefix = "\n\nGraphics error: ";
  EXPECT_EQ(Out().substr(0, prefix.size()), prefix);
  EXPECT_GT(Out().size(), prefix.size() + 1) << "the reason follows";
  EXPECT_EQ(Out().back(), '\n');
}

}  // namespace

// DrawPolyBuf draws PolyBuf as it stands: the same picture as ShowC64View right after it, and
// the map consulted at whatever offsets the polygons hold by then.
TEST_F(DesignerTest, DrawPolyBufRedrawsThePolygonsAsTheyStand) {
  voskar::ShowC64View();
  const std::string shown = CellArt();
  EXPECT_TRUE(voskar::DrawPolyBuf());
  EXPECT_EQ(CellArt(), shown);
  for (uint16_t i = 0; i < voskar::PolyBufSize; ++i) {
    voskar::PolyBuf[i].MapX = int16_t(-2 - voskar::mapx);  // every block: (-2, -5), colour 7
    voskar::PolyBuf[i].MapY = int16_t(-5 - voskar::mapy);
  }
  voskar::DrawPolyBuf();
  const std::string walls = CellArt();
  EXPECT_NE(walls, shown);
  EXPECT_EQ(walls.find_first_not_of(".7\n"), std::string::npos) << walls;
}

// `--bless` (after gtest's own flags are taken out) turns on the rewriting of the golden view.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--bless") {
      blessing = true;
    } else {
      std::fprintf(stderr, "voskar_designer_tests: unknown argument %s (only --bless)\n", argv[i]);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
