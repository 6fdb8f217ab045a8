// How the generator writes numbers, characters and words in KELDRA's language.
#pragma once
#include <cstdint>
#include <string>

#include "bench/gen/rng.hpp"

namespace gen {

/// A literal that KELDRA reads as 8-bit with value v: hex, decimal, binary.
std::string SpellByte(Rng& rng, uint8_t v);

/// A literal that KELDRA reads as 16-bit with value v, even when v fits a byte.
std::string SpellWord(Rng& rng, uint16_t v);

/// A 16-bit literal for a LAYOUT address: hex, or decimal when that is 16-bit.
std::string SpellAddress(Rng& rng, uint16_t v);

/// A quoted character literal and its value: "c" keeps the code, 'c' the screen code.
std::string SpellChar(Rng& rng, uint8_t& value);

/// The C64 screen code KELDRA gives a character in single quotes.
uint8_t ScreenCode(uint8_t ch);

/// The word in a random one of lower, upper, capitalised or mixed case.
std::string MixCase(Rng& rng, const std::string& word);

/// "$xx", lower-case digits, as the peers are given byte values.
std::string HexByte(uint8_t v);

/// "$xxxx", lower-case digits, as the peers are given word values.
std::string HexWord(uint16_t v);

}  // namespace gen
