// The viewer's standing position: sub-squares that leave their cell, steps.
#pragma once

#include <cstdint>

namespace voskar {

/// Carries a sub-square of -1 or 3 into the neighbouring cell (FSmlY first,
/// then FSmlX); other values are left alone.
void NormalizePosition();

/// Steps one sub-square along the heading (sign 1, key i) or back (sign -1,
/// key k), towards the nearest of the eight compass directions.
void StepAlongHeading(int16_t sign);

/// Steps with the heading's two step components exchanged (sign 1, key l;
/// sign -1, key j): sideways for headings near 6 and 18.
void StepAcrossHeading(int16_t sign);

/// True when the maze game refuses a step from cell (fromX, fromY) that ends in cell
/// (toX, toY): the cell it ends in is a block (also when it is the cell it started in), or it
/// goes into the next cell along both axes past a corner where the two cells beside it are both
/// blocks. Cells wrap as the map does.
bool StepRefused(int16_t fromX, int16_t fromY, int16_t toX, int16_t toY);

/// Runs `step` (a key's change of the standing position) and, when SolidWalls is set and the
/// game would refuse it (StepRefused), puts the position back. False for a refused step.
bool WalkBy(void (*step)());

}  // namespace voskar
