// Weeding: marking the polygons that cannot be drawn or do not fit the tables.
#pragma once

#include <cstdint>

#include "voskar/maze/records.h"

namespace voskar {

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
