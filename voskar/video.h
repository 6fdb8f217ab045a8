// View geometry: projection of the maze around the viewer and the face buffer.
// Nothing here draws; the designer's preview builds on these functions.
#pragma once

#include "voskar/structs.h"

namespace voskar {

/// The rotation angle of heading FRot: ((30 - FRot) mod 24) * pi / 12.
wcoor HeadingAngle();

/// Extended-precision cosine that remembers its last argument and result.
wcoor p_cosl(wcoor x);
/// Extended-precision sine that remembers its last argument and result.
wcoor p_sinl(wcoor x);

/// Rotates the horizontal components of a point, in place, by the heading.
void XZtoRotatedXZ(wcoor& wx, wcoor& wz);
/// Projects an already rotated point onto the view plane (x right, y down).
void XYZtoXY(wcoor wx, wcoor wy, wcoor wz, wcoor& sx, wcoor& sy);
/// Rotates (wx, wz) by the heading, then projects the point.
void RotateXYZtoXY(wcoor wx, wcoor wy, wcoor wz, wcoor& sx, wcoor& sy);
/// 1 when the floor point (wx, wz) lies within SeeAhead and the front wedge.
int16_t CoorVisible(wcoor wx, wcoor wz);

/// Builds FaceBuf and PolyBuf, nearest first, for the current settings.
void CreateFaceBuf();
/// Adds the one to three faces that the block at map offset (mx, my) shows.
void CalcCube(int16_t mx, int16_t my);
/// Appends one face, or reports ">> Too many faces <<" when the buffer is full.
void StoreFace(const TFace& face);
/// Sorts FaceBuf nearest (tallest) first by exchange, as the tables expect.
void SortFaceBuf();

/// Half-height of the tallest column of Poly that lies on the screen.
int16_t LargestVisibleColumn(const TC64Poly& Poly);
/// Weeding pass 1: marks a polygon that cannot be drawn (A = 63).
void WeedForDrawing(TC64Poly& Poly);
/// Weeding pass 2: marks a polygon whose values do not fit the tables, and
/// reduces Dir and MapSide to their bits.
void WeedForTables(TC64Poly& Poly);
/// Runs both weeding passes over PolyBuf.
void WeedPolyBuf();

}  // namespace voskar
