// One view's faces: every block within reach, projected, sorted nearest first and converted
// into wall polygons.
#pragma once

#include <array>
#include <cstdint>

#include "voskar/maze/records.h"

namespace voskar {

/// The faces of the current view, nearest first once sorted.
extern std::array<TFace, kMaxFaces> FaceBuf;
/// Number of faces in FaceBuf.
extern uint16_t FaceBufSize;
/// PolyBuf[i] is the conversion of FaceBuf[i].
extern std::array<TC64Poly, kMaxFaces> PolyBuf;
/// Number of polygons in PolyBuf (always FaceBufSize).
extern uint16_t PolyBufSize;

/// Builds FaceBuf and PolyBuf, nearest first, for the current settings.
void CreateFaceBuf();
/// Adds the one to three faces that the block at map offset (mx, my) shows.
void CalcCube(int16_t mx, int16_t my);
/// Appends one face, or reports ">> Too many faces <<" when the buffer is full.
void StoreFace(const TFace& face);
/// Sorts FaceBuf nearest (tallest) first by exchange, as the tables expect.
void SortFaceBuf();

}  // namespace voskar
