// Wall polygons on the emulated screen: the four column sweeps, occlusion, outlines, floor marks.
#pragma once

#include <cstdint>

#include "voskar/maze/records.h"

namespace voskar {

/// Dir 0 sweep leftwards from the near edge: columns X - cc for cc = Clip up to W.
void DrawPolyAL(TC64Poly Poly, int16_t Clip, int16_t Color);

/// Dir 0 sweep rightwards towards the near edge: columns X - cc for cc = W - Clip down to 0.
void DrawPolyAR(TC64Poly Poly, int16_t Clip, int16_t Color);

/// Dir 1 sweep leftwards towards the near edge: columns X + cc for cc = W - Clip down to 0.
void DrawPolyBL(TC64Poly Poly, int16_t Clip, int16_t Color);

/// Dir 1 sweep rightwards from the near edge: columns X + cc for cc = Clip up to W.
void DrawPolyBR(TC64Poly Poly, int16_t Clip, int16_t Color);

/// Paints a polygon's columns, choosing the sweep and the columns to skip so that, with
/// clipping on, it starts on the screen and stops where nearer walls begin.
void _DrawItNormal(TC64Poly Poly, int16_t Color);

/// Paints a polygon and, in wire-frame mode, outlines it in Color + 8.
void DrawItNormal(TC64Poly Poly, int16_t Color);

/// Outlines a polygon through the centres of its first and last columns' end cells, in
/// (Color + 16) mod 16; dotted for Dir 0, solid for Dir 1.
void DrawCorners(TC64Poly Poly, int16_t Color);

/// Marks the foot of a polygon's wall: the bottom cell of every on-screen column above row 25.
void DrawFloorGrid(TC64Poly Poly, int16_t Color);

}  // namespace voskar
