// DATA items: numbers, strings in two character codes, bit patterns drawn
// with characters, labels, and the values or addresses of names.
#include "keldra/assemble/data.h"

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "keldra/assemble/emit.h"
#include "keldra/assemble/labels.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

constexpr int kBitsPerByte = 8;

// Messages about raw text carry the reader's own file and line; there is
// no prefix once the input has ended.
void StartAtReader(const SourceState& state) {
  if (state.current != nullptr) Msg() << SourcePosition{state.current->tokenName, state.current->line};
}

[[noreturn]] void ErrorAtReader(const SourceState& state, const char* text) {
  StartAtReader(state);
  Msg() << text;
  ErrorEnd();
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsNamePrefixOrSign(const Token& token) {
  return token.IsChar('>') || token.IsChar('<') || token.IsChar('&') || token.IsChar('-') || token.IsChar('+') ||
         token.IsChar('^');
}

// number = literal, one byte when written in 8 bits, else two
void ReadDataNumber(SourceState& state, Block& block) {
  Number number = ReadNumber(state);
  if (number.width == NumberWidth::NotANumber) ErrorAtReader(state, "8-bit or 16-bit number expected");
  if (number.width == NumberWidth::Width8) {
    EmitByte(block, static_cast<uint8_t>(number.value));
  } else {
    EmitWord(block, number.value);
  }
}

// string = quote text quote; the text is raw, a ";" in it is a character
void ReadString(SourceState& state, Block& block, char quote) {
  SkipToken(state);
  const char stops[] = {quote, '\n', '\0'};
  AsmString text = ReadUntil(state, stops);
  if (!NextToken(state).IsChar(quote)) ErrorAtReader(state, quote == '"' ? "'\"' expected" : "\"'\" expected");
  for (uint16_t i = 0; i < text.length(); ++i) {
    uint8_t ch = static_cast<uint8_t>(text[i]);
    EmitByte(block, quote == '"' ? TextCode(ch) : ScreenCode(ch));
  }
}

// One mark of a bit pattern: 1 or 0, or -1 at the closing "]".
int ReadPatternMark(SourceState& state) {
  SkipWhitespace(state);
  int ch = ReadChar(state);
  if (ch == '*' || ch == 'X' || ch == 'x') return 1;
  if (ch == '.') return 0;
  if (ch == ']') return -1;
  if (ch == kEndOfInput) {
    Msg() << "Unexpected end of file in middle of DATA block";
    ErrorEnd();
  }
  StartAtReader(state);
  Msg() << "Unknown character: " << QuoteChar{static_cast<uint8_t>(ch)};
  ErrorEnd();
}

// pattern = "[" { "*" | "X" | "x" | "." } "]", eight marks to a byte, the
// first one its top bit
void ReadBitPattern(SourceState& state, Block& block) {
  SkipToken(state);
  uint8_t byte = 0;
  int bits = 0;
  for (int mark; (mark = ReadPatternMark(state)) >= 0;) {
    byte = static_cast<uint8_t>((byte << 1) | mark);
    if (++bits == kBitsPerByte) {
      EmitByte(block, byte);
      bits = 0;
    }
  }
  if (bits != 0) ErrorAtReader(state, "Number of bits is not a multiple of 8");
}

// An alias or constant in data: its value, by its width or the selector.
void EmitAliasValue(SourceState& state, Block& block, Alias& alias, const Token& name, uint16_t kind, bool prefixed) {
  alias.flags |= kAliasUsed;
  if (PeekToken(state).IsChar(':')) ErrorAt(name.Position(), "Label name is already being used by an ALIAS");
  bool word = (alias.flags & kAliasWord) != 0;
  if (!prefixed) {
    EmitByte(block, static_cast<uint8_t>(alias.value & 0xFF));
    if (word) EmitByte(block, static_cast<uint8_t>(alias.value >> 8));
    return;
  }
  if (!word) ErrorAt(name.Position(), "16-bit value needed for '<' and '>'");
  EmitByte(block, static_cast<uint8_t>(kind == kFixupLow ? alias.value & 0xFF : alias.value >> 8));
}

void EmitDataReference(SourceState& state, Block& block, const Token& name, uint16_t kind) {
  Fixup* fixup = MakeReference(state, block, name);
  fixup->position = block.size;
  fixup->kind = kind;
  ReserveBytes(block, kind == kFixupWord ? 2 : 1);
  InsertWalkedSymbol(block.fixups, fixup);
}

// name-item = [ "<" | ">" | "^" ] name [ ":" ]
void ReadNameItem(SourceState& state, Block& block) {
  Token name = NextToken(state);
  uint16_t kind = kFixupWord;
  bool prefixed = name.IsChar('<') || name.IsChar('>') || name.IsChar('^');
  if (prefixed) {
    kind = name.IsChar('<') ? kFixupLow : name.IsChar('>') ? kFixupHigh : kFixupNear;
    name = NextToken(state);
  }
  if (kind != kFixupNear) {
    Alias* alias = FindAliasInScope(&block, name.text.c_str());
    if (alias != nullptr) return EmitAliasValue(state, block, *alias, name, kind, prefixed);
    if (PeekToken(state).IsChar(':') || name.IsChar('&')) {
      if (prefixed) ErrorAt(name.Position(), "Syntax error: '<' or '>' cannot precede a label definition");
      return DefineLabel(state, block, name);
    }
  }
  EmitDataReference(state, block, name, kind);
}

}  // namespace

// item = number | string | pattern | name-item
void ReadDataItem(SourceState& state, Block& block) {
  Token token = PeekToken(state);
  if (IsDigit(token.text[0]) || token.IsChar('$') || token.IsChar('%')) return ReadDataNumber(state, block);
  if (token.IsChar('"') || token.IsChar('\'')) return ReadString(state, block, token.text[0]);
  if (token.IsChar('[')) return ReadBitPattern(state, block);
  if (IsValidIdentifier(token.text.c_str()) || IsNamePrefixOrSign(token)) return ReadNameItem(state, block);
  Msg() << token.Position() << "Syntax error: " << token.text.c_str();
  ErrorEnd();
}

}  // namespace keldra
