// The preview: the current view on the emulated screen, with an optional pause per wall.
#include "voskar/designer/preview.h"

#include "voskar/designer/display.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/text.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/map.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"
#include "voskar/screen/c64_screen.h"
#include "voskar/screen/wall_drawing.h"

namespace voskar {

namespace {

namespace gfx = voskar::graphics;

// The foot of every possible wall, whether the map has a block there or not.
void FloorPass() {
  for (uint16_t i = 0; i < PolyBufSize; ++i) {
    if (PolyBuf[i].A != kWeeded) DrawFloorGrid(PolyBuf[i], 7);
  }
}

enum class PauseAnswer { kNext, kNoMorePauses, kEndProgram };

// Shows the polygon just drawn and waits: Esc ends the program, space stops pausing for this
// picture, p stops pausing for good; any other key goes on.
PauseAnswer PauseAfter(uint16_t index, const TC64Poly& p) {
  gfx::GotoXY(1, 1);
  gfx::PrintF("#%d  A=%d W=%d X=%d C=%d Dir=%d               ", index, p.A, p.W, p.X, p.C, p.Dir);
  // The mouse does not step through the faces; a key does.
  int key = WaitForKey();
  while (key == gfx::kKeyMouse) key = WaitForKey();
  if (key == gfx::kKeyEsc || key == gfx::kNoMoreKeys) return PauseAnswer::kEndProgram;
  if (key == ' ') return PauseAnswer::kNoMorePauses;
  if (key == 'p') {
    PauseAfterEach = 0;
    return PauseAnswer::kNoMorePauses;
  }
  return PauseAnswer::kNext;
}

// The map is consulted here only: a polygon is drawn in its block's colour, if it is a wall.
bool WallPass() {
  bool pausing = true;
  for (uint16_t i = 0; i < PolyBufSize; ++i) {
    const TC64Poly& p = PolyBuf[i];
    if (p.A == kWeeded) continue;
    const int8_t color = GetMap(int16_t(p.MapX + mapx), int16_t(p.MapY + mapy));
    if (color == 0) continue;
    DrawItNormal(p, color);
    if (!PauseAfterEach || !pausing) continue;
    const PauseAnswer answer = PauseAfter(i, p);
    if (answer == PauseAnswer::kEndProgram) return false;
    pausing = answer == PauseAnswer::kNext;
  }
  return true;
}

}  // namespace

bool ShowC64View() {
  CreateFaceBuf();
  return DrawPolyBuf();
}

bool DrawPolyBuf() {
  C64ClearScr();
  FloorPass();
  return WallPass();
}

}  // namespace voskar
