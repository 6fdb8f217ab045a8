// One view: the faces of every block within reach, sorted nearest first.
#include "voskar/maze/face_buffer.h"

#include <cmath>
#include <utility>

#include "voskar/maze/console_hooks.h"
#include "voskar/maze/projection.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"
#include "voskar/maze/weeding.h"

namespace voskar {

std::array<TFace, kMaxFaces> FaceBuf;
uint16_t FaceBufSize = 0;
std::array<TC64Poly, kMaxFaces> PolyBuf;
uint16_t PolyBufSize = 0;

namespace {

// The extent of one block in the world frame around the viewer.
struct Cube {
  wcoor x0, x1, z0, z1;
  int16_t y0, y1;
};

// -1/6 is a double constant and 3 a real; the sum is taken in the order
// written, so the corners carry exactly the rounding the tables were made with.
Cube CubeAt(int16_t mx, int16_t my) {
  const wcoor minusSixth = -1.0 / 6;
  Cube c;
  c.x0 = (mx + (minusSixth - FSmlX / static_cast<wcoor>(3))) * GridSize;
  c.x1 = GridSize + c.x0;
  c.z0 = (my + (minusSixth - FSmlY / static_cast<wcoor>(3))) * GridSize;
  c.z1 = GridSize + c.z0;
  c.y0 = static_cast<int16_t>(-WallHeight / 2);
  c.y1 = static_cast<int16_t>(WallHeight / 2);
  return c;
}

// A side of the block: its MapSide and the floor corners of edges 1 and 2.
struct Side {
  int16_t mapSide;
  wcoor x1, z1, x2, z2;
};

std::array<Side, 4> SidesOf(const Cube& c) {
  return {{{2, c.x0, c.z0, c.x1, c.z0},
           {1, c.x1, c.z0, c.x1, c.z1},
           {0, c.x1, c.z1, c.x0, c.z1},
           {3, c.x0, c.z1, c.x0, c.z0}}};
}

TFace ProjectSide(const Side& s, const Cube& c, int16_t mx, int16_t my) {
  TFace f;
  RotateXYZtoXY(s.x1, c.y0, s.z1, f.flx1, f.fly1);
  RotateXYZtoXY(s.x1, c.y1, s.z1, f.cex1, f.cey1);
  RotateXYZtoXY(s.x2, c.y0, s.z2, f.flx2, f.fly2);
  RotateXYZtoXY(s.x2, c.y1, s.z2, f.cex2, f.cey2);
  f.CalcLeftRight();
  f.SetMapInfo(mx, my, s.mapSide);
  return f;
}

bool AnyCornerVisible(const Cube& c) {
  return CoorVisible(c.x0, c.z0) || CoorVisible(c.x1, c.z0) || CoorVisible(c.x1, c.z1) ||
         CoorVisible(c.x0, c.z1);
}

// The front side is the tallest; ties keep the lower side number.
int FrontSide(const std::array<TFace, 4>& faces) {
  int front = 0;
  for (int s = 1; s < 4; ++s) {
    if (faces[s].A() + faces[s].B() > faces[front].A() + faces[front].B()) front = s;
  }
  return front;
}

wcoor SortKey(const TFace& f) { return (f.B() + f.A()) / 2; }

}  // namespace

void StoreFace(const TFace& face) {
  if (FaceBufSize < kMaxFaces) {
    FaceBuf[FaceBufSize++] = face;
    return;
  }
  console.GotoXY(1, 1);
  console.Print(">> Too many faces <<");
}

void CalcCube(int16_t mx, int16_t my) {
  const Cube cube = CubeAt(mx, my);
  if (!AnyCornerVisible(cube)) return;
  const std::array<Side, 4> sides = SidesOf(cube);
  std::array<TFace, 4> faces;
  for (int s = 0; s < 4; ++s) faces[s] = ProjectSide(sides[s], cube, mx, my);
  const int front = FrontSide(faces);
  const TFace& previous = faces[(front + 3) % 4];
  const TFace& next = faces[(front + 1) % 4];
  StoreFace(faces[front]);
  if (previous.rightx() <= faces[front].leftx()) StoreFace(previous);
  if (next.leftx() >= faces[front].rightx()) StoreFace(next);
}

// An exchange sort that recomputes both keys at every comparison; keys closer
// than 1e-9 fall back to leftx, so equal faces come rightmost first.
void SortFaceBuf() {
  for (uint16_t i = 0; i < FaceBufSize; ++i) {
    for (uint16_t j = i + 1; j < FaceBufSize; ++j) {
      wcoor keyI = SortKey(FaceBuf[i]);
      wcoor keyJ = SortKey(FaceBuf[j]);
      if (std::fabs(keyI - keyJ) < 1e-9) {
        keyI = FaceBuf[i].leftx();
        keyJ = FaceBuf[j].leftx();
      }
      if (keyJ > keyI) std::swap(FaceBuf[i], FaceBuf[j]);
    }
  }
}

void CreateFaceBuf() {
  FaceBufSize = 0;
  // A zero GridSize (no key sets it) would divide by zero: keep one ring.
  const int radius = GridSize == 0 ? 1 : static_cast<int16_t>(SeeAhead / GridSize + 1);
  for (int mx = -radius; mx <= radius; ++mx) {
    for (int my = -radius; my <= radius; ++my) {
      CalcCube(static_cast<int16_t>(mx), static_cast<int16_t>(my));
    }
  }
  SortFaceBuf();
  for (uint16_t i = 0; i < FaceBufSize; ++i) PolyBuf[i].Face2C64(FaceBuf[i]);
  PolyBufSize = FaceBufSize;
  if (weeding) WeedPolyBuf();
}

}  // namespace voskar
