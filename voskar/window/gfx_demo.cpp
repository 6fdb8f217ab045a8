// voskar-gfx-demo: draws a test picture with every operation of VOSKAR's graphics, then
// echoes typed keys as text until Esc; in a window, or headless from a key script.
//
//   voskar-gfx-demo [--keys SCRIPT] [--png FRAME.png] [--display VIEW.png]
//
// --keys runs without a window, reading the keys from SCRIPT (\e Esc, \n Enter, \\ backslash);
// --png writes the final 640 x 350 frame, --display the same frame as a 640 x 480 4:3 picture.
// "~" sounds the 440 Hz tone for 200 ms.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "voskar/graphics/console.h"
#include "voskar/graphics/display.h"
#include "voskar/graphics/draw.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/palette.h"
#include "voskar/graphics/png_io.h"
#include "voskar/graphics/scripted_keys.h"
#include "voskar/graphics/text.h"
#include "voskar/window/window_console.h"

namespace {

using namespace voskar::graphics;

struct DemoOptions {
  bool scripted = false;
  std::string keys;
  std::string png;
  std::string display;
};

constexpr uint8_t kCheckerboard[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr uint8_t kDiagonal[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

void DrawSwatches() {
  for (int c = 0; c < kColorCount; ++c) {
    SetFillStyle(FillStyle::kSolid, c);
    Bar(int16_t(8 + c * 39), 30, int16_t(40 + c * 39), 52);
    GotoXY(2 + c * 39 / 8 + (c * 39 % 8 > 3), 5);
    PrintF("%2d", c);
  }
}

// A small emulated 40 x 25 screen: 7 x 9 cells with grid lines, a frame, a few painted cells.
void DrawCellGrid() {
  SetColor(kWhite);
  for (int i = 0; i < 3; ++i) Rectangle(int16_t(20 - i), int16_t(89 - i), int16_t(161 + i), int16_t(233 + i));
  SetColor(kDarkGrey);
  for (int x = 20; x <= 160; x += 7) Line(int16_t(x), 89, int16_t(x), 232);
  for (int y = 89; y <= 232; y += 9) Line(20, int16_t(y), 160, int16_t(y));
  for (int k = 0; k < 8; ++k) {
    SetFillStyle(FillStyle::kSolid, 1 + k);
    const int x = 21 + 7 * (4 + k);
    Bar(int16_t(x), int16_t(90 + 9 * (8 - k / 2)), int16_t(x + 5), int16_t(97 + 9 * (7 + k / 2)));
  }
  SetFillPattern(kCheckerboard, kRed);
  Bar(14, 90, 19, 97);
}

void DrawShapes() {
  SetColor(kYellow);
  Rectangle(200, 89, 339, 190);  // 140 x 102 pixels: a square on the 4:3 screen
  SetFillPattern(kDiagonal, kLightCyan);
  Bar(210, 99, 329, 180);
  for (int i = 0; i <= 8; ++i) {
    SetColor(9 + i % 7);
    SetLineStyle(i % 2 ? LineStyle::kDotted : LineStyle::kSolid);
    MoveTo(380, 210);
    LineTo(int16_t(380 + i * 30), 90);
  }
  SetLineStyle(LineStyle::kSolid);
  SetColor(kLightGreen);
  Line(-50, 300, 700, 240);  // clipped at both screen edges
}

void DrawCharacterSet() {
  GotoXY(1, 18);
  for (int c = 32; c < 127; ++c) PutChar(static_cast<char>(c));
  PutText("\nThe quick brown fox jumps over the lazy dog. (S[X],S[Y],[R]) = (1,-1,6)\n");
}

void DrawScene() {
  ResetGraphics();
  PutText("VOSKAR graphics: 640 x 350, 16 colours, 80 x 25 text of 8 x 14 cells");
  DrawSwatches();
  DrawCellGrid();
  DrawShapes();
  DrawCharacterSet();
  PutText("Type, Enter for a new line, ~ for a tone, Esc to end: ");
}

void EchoKeys() {
  for (;;) {
    const int key = ReadKey();
    if (key == kKeyEsc || key == kNoMoreKeys) return;
    if (key == '~') Tone(440, 200);
    else if (key == kKeyEnter) PutChar('\n');
    else if (key == kKeyBackspace) PutText("\b \b");
    else PutChar(static_cast<char>(key));
  }
}

bool ParseOptions(int argc, char** argv, DemoOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--keys") == 0 && hasValue) {
      options.scripted = true;
      options.keys = argv[++i];
    } else if (std::strcmp(argv[i], "--png") == 0 && hasValue) {
      options.png = argv[++i];
    } else if (std::strcmp(argv[i], "--display") == 0 && hasValue) {
      options.display = argv[++i];
    } else {
      std::fprintf(stderr, "usage: voskar-gfx-demo [--keys SCRIPT] [--png FRAME.png] [--display VIEW.png]\n");
      return false;
    }
  }
  return true;
}

bool StartConsole(const DemoOptions& options) {
  std::string keys, error;
  if (options.scripted) {
    if (!ParseKeyScript(options.keys, keys, error)) {
      std::fprintf(stderr, "voskar-gfx-demo: %s\n", error.c_str());
      return false;
    }
    UseScriptedKeys(keys);
    return true;
  }
  if (voskar::OpenWindow({"VOSKAR graphics demo"}, error)) return true;
  std::printf("\n\nGraphics error: %s\n", error.c_str());
  return false;
}

bool WritePictures(const DemoOptions& options) {
  std::string error;
  const auto view = [] { return RenderWindow(ScreenPixels(), kDisplayWidth, kDisplayHeight, true); };
  const bool ok = (options.png.empty() || WriteScreenPng(options.png, error)) &&
                  (options.display.empty() || WriteRgbPng(options.display, view(), error));
  if (!ok) std::fprintf(stderr, "voskar-gfx-demo: %s\n", error.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  DemoOptions options;
  if (!ParseOptions(argc, argv, options) || !StartConsole(options)) return 1;
  DrawScene();
  EchoKeys();
  voskar::CloseWindow();
  return WritePictures(options) ? 0 : 1;
}
