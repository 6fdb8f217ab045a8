// One view: the faces of every block within reach, sorted nearest first.
#include "voskar/maze/face_buffer.h"

#include <algorithm>
#include <array>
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

// A floor corner of the block projected at the floor (y0) and at the ceiling (y1).
struct Corner {
  wcoor floorX, floorY, ceilingX, ceilingY;
};

// The four floor corners (x0, z0), (x1, z0), (x1, z1), (x0, z1), turned by the heading.
// Turning does not depend on the height, so each corner is turned once for its
// visibility test and both its projections.
struct TurnedCorners {
  wcoor x[4], z[4];
};

TurnedCorners TurnCorners(const Cube& c) {
  TurnedCorners t = {{c.x0, c.x1, c.x1, c.x0}, {c.z0, c.z0, c.z1, c.z1}};
  for (int k = 0; k < 4; ++k) XZtoRotatedXZ(t.x[k], t.z[k]);
  return t;
}

bool AnyCornerVisible(const TurnedCorners& t) {
  return RotatedCoorVisible(t.x[0], t.z[0]) || RotatedCoorVisible(t.x[1], t.z[1]) ||
         RotatedCoorVisible(t.x[2], t.z[2]) || RotatedCoorVisible(t.x[3], t.z[3]);
}

// Corner k is edge 1 of side k and edge 2 of the side before it, so each point is
// projected once, not twice.
std::array<Corner, 4> ProjectCorners(const Cube& c, const TurnedCorners& t) {
  std::array<Corner, 4> corners;
  for (int k = 0; k < 4; ++k) {
    XYZtoXY(t.x[k], c.y0, t.z[k], corners[k].floorX, corners[k].floorY);
    XYZtoXY(t.x[k], c.y1, t.z[k], corners[k].ceilingX, corners[k].ceilingY);
  }
  return corners;
}

// The MapSide value of sides 0 to 3 in winding order.
constexpr int16_t kMapSide[4] = {2, 1, 0, 3};

// Side s runs from corner s (edge 1) to corner s + 1 (edge 2).
TFace SideFace(const std::array<Corner, 4>& corners, int s, int16_t mx, int16_t my) {
  const Corner& e1 = corners[s];
  const Corner& e2 = corners[(s + 1) % 4];
  TFace f;
  f.flx1 = e1.floorX;
  f.fly1 = e1.floorY;
  f.cex1 = e1.ceilingX;
  f.cey1 = e1.ceilingY;
  f.flx2 = e2.floorX;
  f.fly2 = e2.floorY;
  f.cex2 = e2.ceilingX;
  f.cey2 = e2.ceilingY;
  f.CalcLeftRight();
  f.SetMapInfo(mx, my, kMapSide[s]);
  return f;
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
  const TurnedCorners turned = TurnCorners(cube);
  if (!AnyCornerVisible(turned)) return;
  const std::array<Corner, 4> corners = ProjectCorners(cube, turned);
  std::array<TFace, 4> faces;
  for (int s = 0; s < 4; ++s) faces[s] = SideFace(corners, s, mx, my);
  const int front = FrontSide(faces);
  const TFace& previous = faces[(front + 3) % 4];
  const TFace& next = faces[(front + 1) % 4];
  StoreFace(faces[front]);
  if (previous.rightx() <= faces[front].leftx()) StoreFace(previous);
  if (next.leftx() >= faces[front].rightx()) StoreFace(next);
}

namespace {

constexpr wcoor kKeyWindow = 1e-9;

// The exchange sort's comparison: does the face with key `keyJ` and left edge `leftJ` go
// before the one with `keyI` and `leftI`? Keys closer than 1e-9 fall back to the left
// edges, so equal faces come rightmost first.
bool GoesBefore(wcoor keyJ, wcoor leftJ, wcoor keyI, wcoor leftI) {
  if (std::fabs(keyI - keyJ) < kKeyWindow) return leftJ > leftI;
  return keyJ > keyI;
}

// The comparison as whole numbers, when it can be one: GoesBefore(j, i) is then exactly
// rank[j] > rank[i]. That holds when the keys fall into clusters, each narrower than the
// 1e-9 window and each at least the window away from the next: within a cluster the left
// edges decide, between clusters the keys. Keys that chain across the window (or are not
// numbers) give false, and the sort compares the values themselves.
bool RankFaces(uint16_t count, const std::array<wcoor, kMaxFaces>& key,
               const std::array<wcoor, kMaxFaces>& left, std::array<uint16_t, kMaxFaces>& rank) {
  std::array<uint16_t, kMaxFaces> byKey;
  for (uint16_t f = 0; f < count; ++f) {
    if (std::isnan(key[f]) || std::isnan(left[f])) return false;
    byKey[f] = f;
  }
  std::sort(byKey.begin(), byKey.begin() + count, [&](uint16_t a, uint16_t b) { return key[a] < key[b]; });
  std::array<uint16_t, kMaxFaces> cluster;
  uint16_t clusters = 0;
  wcoor first = 0;  // the smallest key of the current cluster
  for (uint16_t n = 0; n < count; ++n) {
    const wcoor k = key[byKey[n]];
    if (n == 0 || !(std::fabs(k - first) < kKeyWindow)) {
      if (n > 0 && std::fabs(k - key[byKey[n - 1]]) < kKeyWindow) return false;
      first = k;
      ++clusters;
    }
    cluster[byKey[n]] = clusters;
  }
  auto before = [&](uint16_t a, uint16_t b) {
    return cluster[a] != cluster[b] ? cluster[a] < cluster[b] : left[a] < left[b];
  };
  // byKey already runs cluster by cluster; within each the left edges decide.
  std::array<uint16_t, kMaxFaces> ordered = byKey;
  for (uint16_t start = 0, end = 0; start < count; start = end) {
    while (end < count && cluster[ordered[end]] == cluster[ordered[start]]) ++end;
    if (end - start > 1) std::sort(ordered.begin() + start, ordered.begin() + end, before);
  }
  uint16_t r = 0;
  for (uint16_t n = 0; n < count; ++n) {
    if (n > 0 && before(ordered[n - 1], ordered[n])) ++r;
    rank[ordered[n]] = r;
  }
  return true;
}

// With every rank different the comparison is a strict total order, and the exchange sort
// leaves the faces in the one order it allows: highest rank first. True when that is so,
// with `order` filled; only equal ranks make the sequence of exchanges matter.
bool OrderOfDistinctRanks(uint16_t count, const std::array<uint16_t, kMaxFaces>& rank,
                          std::array<uint16_t, kMaxFaces>& order) {
  std::array<int16_t, kMaxFaces> faceOfRank;
  std::fill(faceOfRank.begin(), faceOfRank.begin() + count, int16_t{-1});
  for (uint16_t f = 0; f < count; ++f) {
    if (rank[f] >= count || faceOfRank[rank[f]] >= 0) return false;
    faceOfRank[rank[f]] = static_cast<int16_t>(f);
  }
  for (uint16_t p = 0; p < count; ++p) order[p] = static_cast<uint16_t>(faceOfRank[count - 1 - p]);
  return true;
}

// The exchange sort on whole-number ranks: each entry holds a face's rank above its
// number, and a later entry goes before when its rank is higher.
void ExchangeByRank(uint16_t count, const std::array<uint16_t, kMaxFaces>& rank,
                    std::array<uint16_t, kMaxFaces>& order) {
  std::array<uint32_t, kMaxFaces> entry;
  for (uint16_t f = 0; f < count; ++f) entry[f] = uint32_t{rank[f]} << 16 | f;
  for (uint16_t i = 0; i < count; ++i) {
    uint32_t atI = entry[i];
    uint32_t beaten = atI | 0xFFFF;  // any entry above this has a higher rank
    for (uint16_t j = i + 1; j < count; ++j) {
      if (entry[j] > beaten) {
        std::swap(entry[j], atI);
        beaten = atI | 0xFFFF;
      }
    }
    entry[i] = atI;
  }
  for (uint16_t p = 0; p < count; ++p) order[p] = static_cast<uint16_t>(entry[p] & 0xFFFF);
}

// The exchange sort on the values themselves.
void ExchangeByValue(uint16_t count, const std::array<wcoor, kMaxFaces>& key,
                     const std::array<wcoor, kMaxFaces>& left, std::array<uint16_t, kMaxFaces>& order) {
  for (uint16_t f = 0; f < count; ++f) order[f] = f;
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t atI = order[i];
    for (uint16_t j = i + 1; j < count; ++j) {
      const uint16_t atJ = order[j];
      if (GoesBefore(key[atJ], left[atJ], key[atI], left[atI])) {
        order[j] = atI;
        atI = atJ;
      }
    }
    order[i] = atI;
  }
}

}  // namespace

// An exchange sort: for every place i, every later face j that goes before the face at i
// changes places with it. The comparison is not transitive (the 1e-9 window), so the order
// depends on exactly this sequence of comparisons and exchanges, and it is kept: the sort
// runs on face numbers, with each face's key and left edge worked out once (a face's values
// never change) and compared as ranks where that is exact; when no two ranks are equal the
// order is simply by rank. The records move once, at the end.
void SortFaceBuf() {
  const uint16_t count = FaceBufSize;
  std::array<wcoor, kMaxFaces> key, left;  // by the face's place before sorting
  for (uint16_t f = 0; f < count; ++f) {
    key[f] = SortKey(FaceBuf[f]);
    left[f] = FaceBuf[f].leftx();
  }
  std::array<uint16_t, kMaxFaces> rank, order;  // order[place] = the face that goes there
  if (!RankFaces(count, key, left, rank)) ExchangeByValue(count, key, left, order);
  else if (!OrderOfDistinctRanks(count, rank, order)) ExchangeByRank(count, rank, order);
  static std::array<TFace, kMaxFaces> sorted;
  for (uint16_t p = 0; p < count; ++p) sorted[p] = FaceBuf[order[p]];
  std::copy(sorted.begin(), sorted.begin() + count, FaceBuf.begin());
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
