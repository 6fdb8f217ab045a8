// How the maze game shows each of the 216 standing states exactly as the preview draws it: one
// of the 30 stored views turned or mirrored onto the state, or the state's own tables.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace voskar {

/// Standing states: 3 x 3 sub-squares times 24 headings, numbered (FSmlY * 3 + FSmlX) * 24 + FRot.
inline constexpr int kStandingStates = 9 * 24;
/// The views table.dat stores (kDumpGroups, in label order).
inline constexpr int kStoredViews = 30;
/// Bytes of one stored view's mirror ends: a bit for each of up to 128 faces.
inline constexpr int kMirrorEndBytes = 16;

/// A symmetry of the cell's square about its centre, as the game applies it to a view's map
/// offsets: x and y exchanged when `swap`, then each negated when its flag says so. The mirrors
/// also mirror the screen: column c becomes 39 - c.
struct SquareSymmetry {
  bool swap, negateX, negateY, mirror;
  int16_t heading;  ///< f becomes heading + f for a turn, heading - f for a mirror (mod 24)
};

/// The eight in the game's order: turns by 0, 90, 180 and 270 degrees (from +x towards +y),
/// then the mirrors of x, of y, of the diagonal x = y and of the other diagonal.
const std::array<SquareSymmetry, 8>& SquareSymmetries();

/// A sub-square and heading.
struct StandingPoint {
  int16_t fsmlx, fsmly, frot;
  bool operator==(const StandingPoint&) const = default;
};

/// Stands at `at` (FSmlX, FSmlY and FRot; the cell stays) and builds its view's face buffer.
void BuildFacesAt(const StandingPoint& at);

/// The standing point of state number `state`.
StandingPoint StateAt(int state);

/// The standing point of stored view `view` (0..29).
StandingPoint StoredViewAt(int view);

/// Where `symmetry` carries a standing point.
StandingPoint Carry(const SquareSymmetry& symmetry, const StandingPoint& from);

/// How the game draws one state.
struct StateView {
  int16_t view = 0;      ///< 0..29: a stored view; 30 on: the state's own tables (own[view - 30])
  int16_t symmetry = 0;  ///< which of SquareSymmetries() carries the view onto the state
};

/// Every state's view, with the faces that a mirror image must run from their other end.
struct StatePlan {
  std::array<StateView, kStandingStates> states{};
  /// Per view (the stored ones, then the own ones), one bit per face in table order (face i:
  /// byte i / 8, bit i % 8): set where a mirror image of the view runs that face (one whose
  /// height does not change, C = 0) from its other end, as the preview runs it in the
  /// mirrored state.
  std::vector<std::array<uint8_t, kMirrorEndBytes>> mirrorEnds;
  std::vector<int> own;  ///< the states whose own tables are views 30, 31, ..., in order
  int turned = 0, mirrored = 0;  ///< states shown by a turn or a mirror of another's view
};

/// Works out every state's view for the projection settings as they stand: for each state
/// the first symmetry that carries a view onto it (a stored view, or the own tables of an
/// earlier state) and draws exactly what the preview draws of the state on any map (the same
/// faces, those whose columns overlap in the same order, each from the same end); else the
/// state's own tables. FSmlX, FSmlY and FRot are put back as they were; the face buffers are
/// left holding some view.
StatePlan PlanStates();

}  // namespace voskar
