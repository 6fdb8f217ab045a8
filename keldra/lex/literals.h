// Numeric literals with their 8- or 16-bit width, screen codes, hex output.
#pragma once
#include <cstdint>
#include <string>

namespace keldra {

struct SourceState;
struct Token;

/// The outcome of reading a literal. The width comes from the spelling:
/// $FF is 8-bit, $00FF 16-bit; 255 is 8-bit, 0255 and 256 16-bit.
enum class NumberWidth { NotANumber, Width8, Width16 };

/// A literal's width and value (the value is 0 for NotANumber).
struct Number {
  NumberWidth width = NumberWidth::NotANumber;
  uint16_t value = 0;
};

/// Reads the literal that starts at the next token: $hex, %binary (8 digits,
/// or 8.8 for 16 bits), "c", 'c' (screen code) or decimal. When no literal
/// starts there, returns NotANumber and leaves the token pending.
Number ReadNumber(SourceState& state);

/// The value of the token of hex digits after a "$": 1 to 4 digits, 16-bit when
/// more than 2; anything else ends the run with "Hex number expected".
Number HexDigitsValue(const Token& digits);

/// The value of a decimal token: 1 to 5 digits, 16-bit when more than 3 or above
/// 255; NotANumber for any other token; above 65535 ends the run.
Number DecimalValue(const Token& token);

/// Reads a literal that must be 16-bit; anything else ends the run.
uint16_t ReadWord(SourceState& state);

/// The C64 screen code of a character (lower/upper-case character set).
uint8_t ScreenCode(uint8_t ch);

/// Appends the low 8 bits of value as two upper-case hex digits.
void WriteHexByte(std::string& out, uint16_t value);

/// Appends value as four upper-case hex digits.
void WriteHexWord(std::string& out, uint16_t value);

}  // namespace keldra
