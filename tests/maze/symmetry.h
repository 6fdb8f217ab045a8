// The square's eight symmetries, and the stored view that each standing state is drawn from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace maze_test {

/// Where the player stands: the map cell, the sub-square in it and the heading.
struct StandingState {
  int16_t mapx, mapy, fsmlx, fsmly, frot;
};

/// A sub-square and a heading, without the cell.
struct Standing {
  int16_t fsmlx, fsmly, frot;
  bool operator==(const Standing&) const = default;
};

/// A symmetry of the square about the cell's centre. A turn adds `angle` to a heading; a
/// mirror, across the line at half `angle`, makes heading f into angle - f. Angles count
/// heading steps of 15 degrees and are multiples of 6.
struct Symmetry {
  bool mirror;
  int16_t angle;
};

/// The symmetries in the order the game numbers them: turns by 0, 90, 180 and 270 degrees,
/// then the mirrors of x, of y, of the diagonal x = y and of the other diagonal.
const std::array<Symmetry, 8>& Symmetries();

/// VOSKAR's 30 stored views, in the order of its dump (labels View0 to View29).
const std::array<Standing, 30>& StoredViews();

/// The symmetry applied to a map offset (x, y), in place.
void ApplyToOffset(const Symmetry& s, int16_t& x, int16_t& y);

/// The symmetry applied to a sub-square and heading.
Standing ApplyToStanding(const Symmetry& s, const Standing& from);

/// Which stored view, through which symmetry, shows a sub-square and heading: the first
/// symmetry, in the order above, that carries a stored view onto it.
struct Source {
  int view;
  int symmetry;
};
Source SourceOf(const Standing& standing);

/// "cell (2,1) sub-square (2,0) heading 6", for failure messages.
std::string Describe(const StandingState& state);

}  // namespace maze_test
