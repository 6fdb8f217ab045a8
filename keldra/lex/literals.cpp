// Reading literals: hexadecimal, binary, quoted characters and decimal.
#include "keldra/lex/literals.h"

#include <cstring>

#include "keldra/base/diagnostics.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// hex = "$" digits, 1 to 4 hexadecimal digits in the token after the "$".
Number ReadHex(SourceState& state) {
  SkipToken(state);
  Token digits = NextToken(state);
  return HexDigitsValue(digits);
}

// Shifts the binary digit under the cursor into value.
void TakeBinaryDigit(const Token& group, int& cursor, uint16_t& value) {
  char ch = cursor < group.text.length() ? group.text[cursor] : '\0';
  if (ch != '0' && ch != '1') {
    Msg() << group.Position() << "Invalid binary digit: '";
    if (ch != '\0') Msg() << ch;
    Msg() << "'";
    ErrorEnd();
  }
  value = static_cast<uint16_t>((value << 1) | (ch == '1'));
  ++cursor;
}

// binary = "%" group8 [ "." group8 ], the first group the high byte.
Number ReadBinary(SourceState& state) {
  SkipToken(state);
  Token group = NextToken(state);
  uint16_t value = 0;
  int cursor = 0;
  for (int step = 0; step < 8; ++step) TakeBinaryDigit(group, cursor, value);
  if (!PeekToken(state).IsChar('.')) {
    if (cursor < group.text.length()) {
      ErrorAt(group.Position(), "Use \"%00000000.11111111\" format for 16-bit binary");
    }
    return {NumberWidth::Width8, value};
  }
  SkipToken(state);
  group = NextToken(state);
  cursor = 0;
  for (int step = 0; step < 8; ++step) TakeBinaryDigit(group, cursor, value);
  return {NumberWidth::Width16, value};
}

// quoted = quote character quote; the character is the very next one.
Number ReadQuoted(SourceState& state, char quote) {
  Token opening = NextToken(state);
  int ch = ReadChar(state);
  Token closing = NextToken(state);
  if (!closing.IsChar(quote)) {
    ErrorAt(opening.Position(), "Only single characters are allowed in quotes in this context");
  }
  uint8_t code = static_cast<uint8_t>(ch);
  return {NumberWidth::Width8, quote == '\'' ? ScreenCode(code) : TextCode(code)};
}

// decimal = 1 to 5 digits; NotANumber (token left pending) otherwise.
Number ReadDecimal(SourceState& state) {
  Number number = DecimalValue(PeekToken(state));
  if (number.width != NumberWidth::NotANumber) SkipToken(state);
  return number;
}

}  // namespace

Number HexDigitsValue(const Token& digits) {
  uint16_t value = 0;
  int count = digits.text.length();
  bool valid = count >= 1 && count <= 4;
  for (int i = 0; valid && i < count; ++i) {
    int digit = HexDigit(digits.text[i]);
    valid = digit >= 0;
    value = static_cast<uint16_t>(value * 16 + digit);
  }
  if (!valid) ErrorAt(digits.Position(), "Hex number expected");
  return {count > 2 ? NumberWidth::Width16 : NumberWidth::Width8, value};
}

Number DecimalValue(const Token& token) {
  int count = token.text.length();
  if (count < 1 || count > 5) return {};
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    char ch = token.text[i];
    if (ch < '0' || ch > '9') return {};
    value = value * 10 + static_cast<uint32_t>(ch - '0');
  }
  // Five digits can spell more than 16 bits hold; wrapping 70000 to 4464
  // would only hide the mistake.
  if (value > 0xFFFF) ErrorAt(token.Position(), "Decimal number exceeds 65535");
  bool wide = count > 3 || value > 255;
  return {wide ? NumberWidth::Width16 : NumberWidth::Width8, static_cast<uint16_t>(value)};
}

Number ReadNumber(SourceState& state) {
  const Token& token = PeekToken(state);
  if (token.IsChar('$')) return ReadHex(state);
  if (token.IsChar('%')) return ReadBinary(state);
  if (token.IsChar('"')) return ReadQuoted(state, '"');
  if (token.IsChar('\'')) return ReadQuoted(state, '\'');
  return ReadDecimal(state);
}

uint16_t ReadWord(SourceState& state) {
  SourcePosition where = PeekToken(state).Position();
  Number number = ReadNumber(state);
  if (number.width == NumberWidth::Width16) return number.value;
  if (number.width == NumberWidth::Width8) ErrorAt(where, "16-bit (not 8-bit) number expected");
  ErrorAt(where, "16-bit number expected");
}

uint8_t ScreenCode(uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 'a' + 1);
  switch (ch) {
    case '@': return 0;
    case '[': return 27;
    case '\\': return 28;
    case ']': return 29;
    case '^': return 30;
    case '`': return 31;
    case '_': return 100;
    case '|': return 93;
    case '~': return 99;
    default: return ch;
  }
}

void WriteHexByte(std::string& out, uint16_t value) {
  static const char kDigits[] = "0123456789ABCDEF";
  out += kDigits[(value >> 4) & 15];
  out += kDigits[value & 15];
}

void WriteHexWord(std::string& out, uint16_t value) {
  WriteHexByte(out, static_cast<uint16_t>(value >> 8));
  WriteHexByte(out, value);
}

}  // namespace keldra
