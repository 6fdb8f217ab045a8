// Graphics start and stop: the driver, the model's console on the screen, the final frame.
#include "voskar/designer/display.h"

#include <cstdio>
#include <vector>

#include "voskar/designer/c64_panel.h"
#include "voskar/designer/map_panel.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/draw.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/text.h"
#include "voskar/maze/console_hooks.h"
#include "voskar/maze/settings.h"

namespace voskar {

namespace {

namespace gfx = voskar::graphics;

bool OpenHeadless(std::string&) {
  gfx::UseNoConsole();
  return true;
}

GraphicsDriver gDriver = {OpenHeadless, gfx::UseNoConsole};

// The screen and the C64 panel's cells as they were shown when the keys ran out; empty until then.
std::vector<uint8_t> gFinalFrame;
gfx::C64Cells gFinalCells{};
std::vector<uint8_t> gFinalMapPanel;

// The model's texts, key waits, tone, clearing and notes, on the graphics screen and its panel.
ConsoleHooks ScreenConsole() {
  return {
      [](int16_t column, int16_t row) { gfx::GotoXY(column, row); },
      [](const char* text) { gfx::PutText(text); },
      [] { WaitForKey(); },
      [](int16_t hertz, int16_t millis) { return gfx::Tone(hertz, millis); },
      [] { gfx::ClearViewport(); },
      [](const char* text) {
        Note(text);
        gfx::Present();
      },
  };
}

}  // namespace

void UseGraphicsDriver(const GraphicsDriver& driver) { gDriver = driver; }

bool GraphicsMode() {
  if (CurrentMode != TEXT_MODE) return true;
  gfx::ResetGraphics();
  gFinalFrame.clear();
  std::string error;
  if (!gDriver.open(error)) {
    std::printf("\n\nGraphics error: %s\n", error.c_str());
    std::fflush(stdout);
    return false;
  }
  console = ScreenConsole();
  ShowC64Panel();
  ShowMapPanel();
  CurrentMode = GRAPHICS_MODE;
  return true;
}

void TextMode() {
  if (CurrentMode == TEXT_MODE) return;
  gDriver.close();
  console = BatchConsole();
  CurrentMode = TEXT_MODE;
}

int WaitForKey() {
  const int key = gfx::ReadKey();
  if (key == gfx::kNoMoreKeys && gFinalFrame.empty()) {
    gFinalFrame.assign(gfx::ScreenPixels(), gfx::ScreenPixels() + gfx::kScreenPixels);
    gFinalCells = C64CellsNow();
    gFinalMapPanel = gfx::MapPanelPicture(MapPanelNow()).pixels;
  }
  return key;
}

const uint8_t* FinalFrame() {
  return gFinalFrame.empty() ? gfx::ScreenPixels() : gFinalFrame.data();
}

graphics::C64Cells FinalC64Cells() { return gFinalFrame.empty() ? C64CellsNow() : gFinalCells; }

std::vector<uint8_t> FinalMapPanel() {
  return gFinalFrame.empty() ? gfx::MapPanelPicture(MapPanelNow()).pixels : gFinalMapPanel;
}

}  // namespace voskar
