// View geometry: the heading's rotation and the projection of maze points onto the view plane.
// Nothing here draws; the designer's preview builds on these functions.
#pragma once

#include "voskar/maze/records.h"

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

/// CoorVisible of a point already turned by XZtoRotatedXZ.
int16_t RotatedCoorVisible(wcoor wx, wcoor wz);

}  // namespace voskar
