// Which stored view shows each standing state, and where a turn or a mirror of it is exact.
//
// The game draws a state from a stored view's faces with their map offsets carried by a
// symmetry of the square, and a mirror also mirrors the screen (column c to 39 - c). That
// draws what the preview draws of the state itself when both have the same faces, any two
// whose columns overlap come in the same order (the others do not meet: each face reads and
// paints only its own columns), and each face starts at the same end. A face of constant
// height (C = 0) starts at its left edge in the preview whatever the mirror, so a mirror image
// may need to start it at its other end: those faces are the view's mirror ends.
#include "voskar/dump/state_views.h"

#include <algorithm>

#include "voskar/dump/table_dump.h"
#include "voskar/maps/maze_map.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"

namespace voskar {

namespace {

using maps::kHeadings;
constexpr int kScreenColumns = 40;

// One face as the game reads it from the tables.
struct GameFace {
  int16_t mapX, mapY, w, x, dir, a, c;

  int16_t Left() const { return dir != 0 ? x : static_cast<int16_t>(x - w); }
  int16_t Right() const { return dir != 0 ? static_cast<int16_t>(x + w) : x; }
  bool SameShape(const GameFace& o) const {
    return mapX == o.mapX && mapY == o.mapY && Left() == o.Left() && Right() == o.Right() && a == o.a && c == o.c;
  }
  // One column, or the same first column: the face is drawn alike from either end.
  bool SameStart(const GameFace& o) const { return w == 0 || (x == o.x && dir == o.dir); }
};

bool ColumnsOverlap(const GameFace& p, const GameFace& q) {
  const int pl = std::max<int>(p.Left(), 0), pr = std::min<int>(p.Right(), kScreenColumns - 1);
  const int ql = std::max<int>(q.Left(), 0), qr = std::min<int>(q.Right(), kScreenColumns - 1);
  return pl <= qr && ql <= pr;
}

void CarryOffset(const SquareSymmetry& s, int16_t& x, int16_t& y) {
  if (s.swap) std::swap(x, y);
  if (s.negateX) x = static_cast<int16_t>(-x);
  if (s.negateY) y = static_cast<int16_t>(-y);
}

// The faces the dump writes for a standing point, in table order.
std::vector<GameFace> WrittenFaces(const StandingPoint& at) {
  BuildFacesAt(at);
  std::vector<GameFace> faces;
  for (uint16_t i = 0; i < PolyBufSize; ++i) {
    const TC64Poly& p = PolyBuf[i];
    if (p.A != kWeeded) faces.push_back({p.MapX, p.MapY, p.W, p.X, p.Dir, p.A, p.C});
  }
  return faces;
}

// The faces of a stored view as the game carries them onto a state.
std::vector<GameFace> Carried(const std::vector<GameFace>& stored, const SquareSymmetry& s) {
  std::vector<GameFace> faces = stored;
  for (GameFace& f : faces) {
    CarryOffset(s, f.mapX, f.mapY);
    if (s.mirror) {
      f.x = static_cast<int16_t>(kScreenColumns - 1 - f.x);
      f.dir = static_cast<int16_t>(1 - f.dir);
    }
  }
  return faces;
}

GameFace FromOtherEnd(GameFace f) {
  f.x = f.dir != 0 ? static_cast<int16_t>(f.x + f.w) : static_cast<int16_t>(f.x - f.w);
  f.dir = static_cast<int16_t>(1 - f.dir);
  return f;
}

// What a stored view's mirror ends are known to be: per face unknown (-1), 0 or 1.
using EndsKnown = std::vector<int8_t>;

// Whether the carried faces draw the state's own faces exactly, with `known` mirror ends
// (which a mirror may fix further, in `known` itself, when it is exact).
bool Exact(const std::vector<GameFace>& own, const std::vector<GameFace>& carried, bool mirror, EndsKnown& known) {
  if (own.size() != carried.size()) return false;
  EndsKnown ends = known;
  std::vector<int> at(own.size(), -1);
  std::vector<bool> used(carried.size(), false);
  for (size_t i = 0; i < own.size(); ++i) {
    for (size_t j = 0; j < carried.size() && at[i] < 0; ++j) {
      if (!used[j] && own[i].SameShape(carried[j])) at[i] = static_cast<int>(j);
    }
    if (at[i] < 0) return false;
    const size_t j = static_cast<size_t>(at[i]);
    used[j] = true;
    const GameFace& f = carried[j];
    if (own[i].w == 0) continue;
    int end = -1;
    if (own[i].SameStart(f)) {
      end = 0;
    } else if (mirror && f.c == 0 && own[i].SameStart(FromOtherEnd(f))) {
      end = 1;
    }
    if (end < 0 || (!mirror && end != 0)) return false;
    if (!mirror) continue;
    if (ends[j] >= 0 && ends[j] != end) return false;
    ends[j] = static_cast<int8_t>(end);
  }
  for (size_t i = 0; i < own.size(); ++i) {
    for (size_t k = i + 1; k < own.size(); ++k) {
      if (at[i] > at[k] && ColumnsOverlap(own[i], own[k])) return false;
    }
  }
  known = ends;
  return true;
}

}  // namespace

const std::array<SquareSymmetry, 8>& SquareSymmetries() {
  static const std::array<SquareSymmetry, 8> all = {{
      {false, false, false, false, 0},  // as it is
      {true, true, false, false, 6},    // turned 90 degrees: (x, y) to (-y, x)
      {false, true, true, false, 12},   // 180
      {true, false, true, false, 18},   // 270: (x, y) to (y, -x)
      {false, true, false, true, 12},   // x mirrored
      {false, false, true, true, 0},    // y mirrored
      {true, false, false, true, 6},    // x and y exchanged
      {true, true, true, true, 18},     // exchanged, both mirrored: (x, y) to (-y, -x)
  }};
  return all;
}

void BuildFacesAt(const StandingPoint& at) {
  FSmlX = at.fsmlx;
  FSmlY = at.fsmly;
  FRot = at.frot;
  CreateFaceBuf();
}

StandingPoint StateAt(int state) {
  const int square = state / kHeadings;
  return {static_cast<int16_t>(square % 3), static_cast<int16_t>(square / 3), static_cast<int16_t>(state % kHeadings)};
}

StandingPoint StoredViewAt(int view) {
  int label = 0;
  for (const DumpGroup& g : kDumpGroups) {
    for (int16_t f = g.firstRot; f <= g.lastRot; ++f, ++label) {
      if (label == view) return {g.FSmlX, g.FSmlY, f};
    }
  }
  return {1, 1, 0};
}

StandingPoint Carry(const SquareSymmetry& s, const StandingPoint& from) {
  int16_t u = static_cast<int16_t>(from.fsmlx - 1), v = static_cast<int16_t>(from.fsmly - 1);
  CarryOffset(s, u, v);
  const int16_t heading = s.mirror ? maps::Wrap(s.heading - from.frot, kHeadings) : maps::Wrap(s.heading + from.frot, kHeadings);
  return {static_cast<int16_t>(u + 1), static_cast<int16_t>(v + 1), heading};
}

StatePlan PlanStates() {
  struct Source {
    StandingPoint at;
    std::vector<GameFace> faces;
    EndsKnown known;
  };
  const StandingPoint standing{FSmlX, FSmlY, FRot};
  std::vector<Source> sources;
  for (int v = 0; v < kStoredViews; ++v) {
    const StandingPoint at = StoredViewAt(v);
    std::vector<GameFace> faces = WrittenFaces(at);
    sources.push_back({at, faces, EndsKnown(faces.size(), -1)});
  }
  StatePlan plan;
  for (int state = 0; state < kStandingStates; ++state) {
    const StandingPoint at = StateAt(state);
    std::vector<GameFace> own = WrittenFaces(at);
    bool shown = false;
    for (int s = 0; s < 8 && !shown; ++s) {
      const SquareSymmetry& symmetry = SquareSymmetries()[s];
      for (size_t v = 0; v < sources.size() && !shown; ++v) {
        if (!(Carry(symmetry, sources[v].at) == at)) continue;
        if (!Exact(own, Carried(sources[v].faces, symmetry), symmetry.mirror, sources[v].known)) continue;
        plan.states[state] = {static_cast<int16_t>(v), static_cast<int16_t>(s)};
        shown = true;
        if (s != 0) ++(symmetry.mirror ? plan.mirrored : plan.turned);
      }
    }
    if (shown) continue;
    plan.states[state] = {static_cast<int16_t>(sources.size()), 0};
    plan.own.push_back(state);
    const size_t faces = own.size();
    sources.push_back({at, std::move(own), EndsKnown(faces, -1)});
  }
  for (const Source& source : sources) {
    std::array<uint8_t, kMirrorEndBytes> bits{};
    for (size_t i = 0; i < source.known.size() && i < kMirrorEndBytes * 8; ++i) {
      if (source.known[i] == 1) bits[i / 8] = static_cast<uint8_t>(bits[i / 8] | 1 << (i % 8));
    }
    plan.mirrorEnds.push_back(bits);
  }
  FSmlX = standing.fsmlx;
  FSmlY = standing.fsmly;
  FRot = standing.frot;
  return plan;
}

}  // namespace voskar
