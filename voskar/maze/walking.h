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

}  // namespace voskar
