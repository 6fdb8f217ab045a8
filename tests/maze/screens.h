// The maze's screens as text, from the C64 program in the emulator and from VOSKAR's preview.
//
// A screen is 25 lines of 40 characters and a line feed each: "." for an empty cell, the hex
// digit of its C64 colour for a painted one, "?" on the C64 for a screen code that is neither.
// VOSKAR's preview is shown in C64 colours too, through the kit's one table (c64/screen/colours.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "c64/system/run.h"
#include "tests/maze/symmetry.h"

namespace maze_test {

/// Zero-page addresses of the game's standing state (MAZE.ASM).
inline constexpr uint16_t kStateAddress = 0x02;  // mapx, mapy, fsmlx, fsmly, frot
/// The game's count of steps taken, 16 bits, low byte first (MAZE.ASM).
inline constexpr uint16_t kStepsAddress = 0xC480;

/// MAZE.PRG on the kit's 6502 emulator, started from its BASIC line.
class Game {
 public:
  /// Loads the program and runs it until its first frame waits for a key.
  explicit Game(const std::string& prgPath);
  /// Empty when the program started and drew its first frame; else what went wrong.
  const std::string& error() const { return error_; }

  /// Goes back to the state after the first frame.
  void Restart();
  /// Puts the player at `state` and presses a key that changes nothing, so the game draws it.
  void Show(const StandingState& state);
  /// Types PETSCII keys, each handled and drawn in turn, and waits for the next key.
  void Type(const std::string& keys);

  /// The standing state as the game holds it.
  StandingState State() const;
  /// The screen as the C64 shows it.
  std::string Screen() const;
  /// Screen row `row` read as text: screen codes 1-26 as A-Z, 32-63 as themselves, others "?".
  std::string TextRow(int row) const;
  /// The byte at `address` of the C64's memory (the border colour, the SID's registers...).
  uint8_t Peek(uint16_t address) const { return machine_->cpu.memory[address]; }
  /// Sets the byte at `address` (the game's state between two keys).
  void Poke(uint16_t address, uint8_t value) { machine_->cpu.memory[address] = value; }
  /// Cycles from handing out the last key to asking for the next one: the key's handling
  /// and the frame drawn after it.
  uint64_t LastFrameCycles() const { return frameCycles_; }

 private:
  void RunUntilNextKey();

  std::unique_ptr<c64::Machine> ready_, machine_;
  uint64_t frameCycles_ = 0;
  std::string error_;
};

/// VOSKAR's preview of the state, drawn directly, on the maze VOSKAR uses (voskar::UseMap).
std::string VoskarPreview(const StandingState& state);

/// VOSKAR's preview of the state's stored view (SourceOf), its map offsets carried to the
/// state by the symmetry, and the screen mirrored (column c to 39 - c) when the symmetry is
/// a mirror: what the game is meant to show.
std::string SymmetricPreview(const StandingState& state);

/// The screen with every line reversed.
std::string MirrorColumns(const std::string& screen);

/// The two screens side by side, with the differing cells marked, for failure messages.
std::string SideBySide(const std::string& expected, const std::string& actual);

}  // namespace maze_test
