// The designer's main loop and its five status lines.
#include <cstring>

#include "voskar/designer/designer.h"
#include "voskar/designer/display.h"
#include "voskar/designer/preview.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/draw.h"
#include "voskar/graphics/text.h"
#include "voskar/maze/settings.h"

namespace voskar {

namespace gfx = voskar::graphics;

int16_t ClearEachTime = 0;

void PrintStatusLines() {
  gfx::GotoXY(1, 1);
  gfx::PrintF("(S[X],S[Y],[R]) = (%d,%d,%d) ", int16_t(FSmlX - 1), int16_t(FSmlY - 1), FRot);
  gfx::PrintF("[S]cale: %.4Lf  [V]iewAngle: %.4Lf\n", Scale, ViewAngle);
  gfx::PrintF("WallHeight: %d  GridSize: %d  Eye[Z]Loc: %d  ", WallHeight, GridSize, EyeZLoc);
  gfx::PutText(rounding ? " PolyRou[n]ding: ON \n" : " PolyRou[n]ding: OFF\n");
  gfx::PrintF("See[A]head: %d   Stretch Grid [W]/[H]:(%d,%d)  W[e]eding: ", SeeAhead, GridScalingW,
              GridScalingH);
  gfx::PutText(weeding ? "YES\n" : "NO \n");
  gfx::PrintF("[ijkl]MapX,Y=(%d,%d)  Poly[C]lipping: ", mapx, mapy);
  gfx::PutText(clipping ? "ON " : "OFF");
  gfx::PutText("\n1-5=Load SHIFT+#=Save  \\=Dump   Wire[f]rame: ");
  gfx::PutText(WireFrame ? "ON " : "OFF");
}

// Keys typed while a view was being drawn are thrown away, so that a held key does not run
// on long after it is released.
void MainLoop() {
  ClearEachTime = 0;
  std::strcpy(ViewSaveFilename, "viewX.sav");
  for (;;) {
    if (ClearEachTime) gfx::ClearViewport();
    PrintStatusLines();
    if (!ShowC64View()) return;
    gfx::DiscardKeys();
    const int key = WaitForKey();
    if (key == gfx::kNoMoreKeys || !ApplyKey(key)) return;
  }
}

int RunDesigner() {
  if (!GraphicsMode()) return 1;
  gfx::ClearViewport();
  MainLoop();
  TextMode();
  return 0;
}

}  // namespace voskar
