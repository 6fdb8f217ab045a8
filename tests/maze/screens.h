// The maze's screens as text, from the C64 program in the emulator and from VOSKAR's preview.
//
// A screen is 25 lines of 40 characters and a line feed each: "." for an empty cell, the hex
// digit of its C64 colour for a painted one, "?" on the C64 for a screen code that is neither.
// VOSKAR's preview is shown in C64 colours too, through the kit's one table (c64/screen/colours.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "c64/system/run.h"
#include "tests/maze/harness/game.h"
#include "voskar/maze/records.h"

namespace maze_test {

/// Where the player stands: the map cell, the sub-square in it and the heading.
struct StandingState {
  int16_t mapx, mapy, fsmlx, fsmly, frot;
};

/// "cell (2,1) sub-square (2,0) heading 6", for failure messages.
std::string Describe(const StandingState& state);

/// Zero-page addresses of the game's standing state (MAZE.ASM), as the benchmarks read it too.
using maze_harness::kStateAddress;
/// The game's count of steps taken in the level, 16 bits, low byte first (MAZE.ASM).
inline constexpr uint16_t kStepsAddress = 0xC480;
/// The steps of the levels played so far, and the level being played (MAZE.ASM).
inline constexpr uint16_t kTotalStepsAddress = 0xC482;
inline constexpr uint16_t kLevelAddress = 0xC484;

/// MAZE.PRG on the kit's 6502 emulator, started from its BASIC line, without the system
/// interrupt: GETIN hands out each key the test types.
class Game {
 public:
  /// Loads the program and runs it until its title waits for a key.
  explicit Game(const std::string& prgPath);
  /// Empty when the program started and showed its title; else what went wrong.
  const std::string& error() const { return error_; }

  /// Goes back to the title as the game first showed it.
  void Restart();
  /// From the title to the first view of the first level: space at the title, space at the
  /// level's name.
  void Play();
  /// Puts the player at `state` and presses a key that changes nothing, so the game draws it
  /// (on the screen it is not showing, then shows it).
  void Show(const StandingState& state);
  /// Types PETSCII keys, each handled in turn, and waits for the next key.
  void Type(const std::string& keys);

  /// The standing state as the game holds it.
  StandingState State() const;
  /// The screen the VIC shows ($D018, $DD00), as text.
  std::string Screen() const;
  /// Row `row` of that screen read as text: screen codes 1-26 as A-Z, 32-63 as themselves,
  /// others "?".
  std::string TextRow(int row) const;
  /// The byte at `address` of the C64's memory (the border colour, the SID's registers...).
  uint8_t Peek(uint16_t address) const { return machine_->cpu.memory[address]; }
  /// Sets the byte at `address` (the game's state between two keys).
  void Poke(uint16_t address, uint8_t value) { machine_->cpu.memory[address] = value; }
  /// The machine, for runs of the test's own.
  c64::Machine& machine() { return *machine_; }

 private:
  void RunUntilNextKey();

  std::unique_ptr<c64::Machine> title_, machine_;
  std::string error_;
};

/// VOSKAR's preview of every standing state, on the maze VOSKAR uses (voskar::UseMap): each
/// of the 216 views is built once (they do not depend on the cell) and drawn at any cell.
class Previews {
 public:
  Previews();
  /// The preview of `state`, as the designer's ShowC64View draws it.
  std::string Of(const StandingState& state);

 private:
  std::vector<std::vector<voskar::TC64Poly>> views_;
};

/// The preview of one state, built and drawn from scratch.
std::string VoskarPreview(const StandingState& state);

/// The two screens side by side, with the differing cells marked, for failure messages.
std::string SideBySide(const std::string& expected, const std::string& actual);

}  // namespace maze_test
