// C64 text as the harness shows it: key scripts, the CHROUT log and the 40 x 25 screen dump.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "c64/cpu/cpu.h"
#include "c64/debug/hex.h"  // HexWord and HexByte, which the messages of a run write

namespace c64 {

/// The outcome of reading a key script.
struct KeyScript {
  bool ok = false;
  std::vector<uint8_t> keys;  ///< PETSCII codes, in the order GETIN hands them out
  std::string error;          ///< what is wrong with the script, when !ok
};

/// Turns a key script into PETSCII. Letters of either case are the unshifted letter keys
/// ($41-$5A); digits, the blank and the punctuation of $20-$40 keep their codes; "[", "\",
/// "]", "^" and "_" stand for [, the pound sign, ], the up arrow and the left arrow. Braces
/// name a key ({RETURN}, {SPACE}, {STOP}, {DEL}, {INST}, {HOME}, {CLR}, {UP}, {DOWN},
/// {LEFT}, {RIGHT}, {F1} to {F8}, case-blind) or give its code ({13} or {$0D}).
KeyScript ParseKeyScript(const std::string& script);

/// Renders PETSCII as text: RETURN as a line feed, $20-$5F as their ASCII look-alikes, and
/// every other code in the braces of a key script ("{CLR}", "{200}").
std::string PetsciiToText(const std::vector<uint8_t>& petscii);

/// A screen code as the screen dump shows it: $00-$3F as their ASCII look-alikes, $A0 (the
/// reversed space, a solid block) as "~", reversed letters as "a"-"z", any other code as "`".
char ScreenCodeText(uint8_t code);

/// A colour (low nybble) as one hex digit, "0"-"F".
char ColourText(uint8_t value);

/// The 40 x 25 screen at `screen` and colour RAM ($D800) as text: a header line and 25
/// rows of characters between bars, then a header line and 25 rows of colours, one hex
/// digit per cell. Screen codes $00-$3F show as their ASCII look-alikes, $A0 (the reversed
/// space, a solid block) as "~", reversed letters as "a"-"z", any other code as "`".
std::string DumpScreen(const Memory& memory, uint16_t screen = 0x0400);

}  // namespace c64
