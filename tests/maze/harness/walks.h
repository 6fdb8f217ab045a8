// The walks the maze game's tests and benchmarks type, as PETSCII keys from the first view of
// the first level on: round the room of the built-in maze, and along corridors.map to its exit.
#pragma once

#include <cstddef>
#include <string>

namespace maze_harness {

/// `n` presses of `key`.
inline std::string Repeat(char key, int n) { return std::string(static_cast<size_t>(n), key); }

/// Round the room of the built-in maze anticlockwise from the game's start, with the letter keys
/// and the cursor keys: 15 steps along -x, 15 along -y, 18 along +x, 15 along +y, a quarter turn
/// before each; no step meets a wall.
inline const std::string kRoundTheRoom = [] {
  const std::string turn6 = "JJJ\x9D\x9DJ", run15 = "IIIIIIIIII\x91\x91\x91II";
  return turn6 + run15 + turn6 + run15 + turn6 + run15 + "III" + turn6 + run15;
}();

/// One lap of the room: kRoundTheRoom and three steps more, 66 steps with the turns.
inline const std::string kRoomLap = kRoundTheRoom + "III";

/// corridors.map from its start north, east, north, west and north, and the turn east into the
/// last corridor, bumping once into the end of the first: 103 steps, the bump not among them.
inline const std::string kCorridorsToLastCorridor = Repeat('I', 20) + Repeat('L', 6) + Repeat('I', 24) +
                                                    Repeat('J', 6) + Repeat('I', 24) + Repeat('J', 6) +
                                                    Repeat('I', 18) + Repeat('L', 6) + Repeat('I', 18) +
                                                    Repeat('L', 6);

/// On along the last corridor onto the exit at (8, 10): 150 steps in all.
inline const std::string kCorridorsToExit = kCorridorsToLastCorridor + Repeat('I', 47);

}  // namespace maze_harness
