// The designer tests' fixture and screen readers.
#include "designer_fixture.h"

#include <unistd.h>

#include <vector>

#include "voskar/designer/designer.h"
#include "voskar/designer/display.h"
#include "voskar/designer/map_mode.h"
#include "voskar/editor/map_edit.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/draw.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/panel.h"
#include "voskar/graphics/text.h"
#include "voskar/maze/console_hooks.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"
#include "voskar/screen/c64_screen.h"

namespace voskar_test {

namespace fs = std::filesystem;
namespace gfx = voskar::graphics;

namespace {

char ColorDigit(int color) { return color == 0 ? '.' : "0123456789ABCDEF"[color & 15]; }

// The screen as C64ClearScr leaves it, where the bars of cells -1 and 40 cover the frame.
const std::vector<uint8_t>& ClearedScreen() {
  static const std::vector<uint8_t> cleared = [] {
    std::vector<uint8_t> saved(gfx::ScreenPixels(), gfx::ScreenPixels() + gfx::kScreenPixels);
    gfx::ResetGraphics();
    voskar::C64ClearScr();
    std::vector<uint8_t> screen(gfx::ScreenPixels(), gfx::ScreenPixels() + gfx::kScreenPixels);
    gfx::LoadScreen(saved.data());
    return screen;
  }();
  return cleared;
}

bool BarUntouched(int left, int top) {
  for (int py = top; py < top + 8; ++py) {
    for (int px = left; px < left + 6; ++px) {
      const bool on = gfx::OnScreen(px, py);
      if (on && gfx::GetPixel(int16_t(px), int16_t(py)) != ClearedScreen()[py * gfx::kScreenWidth + px]) {
        return false;
      }
    }
  }
  return true;
}

// The 6 x 8 bar of a cell: one colour, a checkerboard of one colour and 0, or a mixture.
char BarArt(int x, int y) {
  const int left = 181 + 7 * x, top = 90 + 9 * y;
  if (BarUntouched(left, top)) return '.';
  int solid = gfx::GetPixel(int16_t(left), int16_t(top)), checker = 0;
  bool isSolid = true, isChecker = true;
  for (int py = top; py < top + 8; ++py) {
    for (int px = left; px < left + 6; ++px) {
      const int c = gfx::GetPixel(int16_t(px), int16_t(py));
      const bool on = (0xAA >> (7 - (px & 7)) ^ (py & 1)) & 1;
      isSolid = isSolid && c == solid;
      if (on && checker == 0) checker = c;
      isChecker = isChecker && (on ? c != 0 && c == checker : c == 0);
    }
  }
  if (isSolid) return ColorDigit(solid);
  return isChecker ? '#' : '?';
}

}  // namespace

std::string CellArt() {
  std::string art;
  for (int16_t y = 0; y < voskar::kC64Rows; ++y) {
    for (int16_t x = 0; x < voskar::kC64Columns; ++x) art += ColorDigit(voskar::C64GetPixel(x, y));
    art += '\n';
  }
  return art;
}

std::string RowArt(int x0, int x1, int y) {
  std::string art;
  for (int x = x0; x <= x1; ++x) art += BarArt(x, y);
  return art;
}

std::string TextRow(int row) {
  std::string text = gfx::ReadTextRow(row);
  return text.erase(text.find_last_not_of(' ') + 1);
}

voskar::TC64Poly Poly(int16_t A, int16_t C, int16_t W, int16_t X, int16_t Dir) {
  voskar::TC64Poly p;
  p.A = A;
  p.B = int16_t(A - C);
  p.C = C;
  p.W = W;
  p.X = X;
  p.Dir = Dir;
  return p;
}

void DesignerTest::SetUp() {
  voskar::ResetSettings();
  voskar::ResetMapMode();
  voskar::editor::BeginEditing(voskar::maps::BuiltInMap(), "");
  voskar::ClearEachTime = 0;
  voskar::console = voskar::BatchConsole();
  voskar::UseGraphicsDriver({[](std::string&) { return true; }, [] {}});
  gfx::UseNoConsole();
  gfx::ResetGraphics();
  voskar::C64ClearScr();
  home_ = fs::current_path();
  dir_ = fs::temp_directory_path() /
         ("voskar-designer-" + std::to_string(getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  fs::current_path(dir_);
}

void DesignerTest::TearDown() {
  voskar::TextMode();
  fs::current_path(home_);
  fs::remove_all(dir_);
  voskar::ResetSettings();
  voskar::ResetMapMode();
  voskar::editor::BeginEditing(voskar::maps::BuiltInMap(), "");
  voskar::console = voskar::BatchConsole();
  gfx::UseNoConsole();
  gfx::SetPanelNote("");
}

std::string DesignerTest::Path(const std::string& name) const { return (dir_ / name).string(); }

}  // namespace voskar_test
