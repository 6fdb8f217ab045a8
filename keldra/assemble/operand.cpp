// Reading a CODE operand. Its form is fixed by the syntax and the size class
// of its value, never by the value's magnitude: $00FF is absolute.
#include "keldra/assemble/operand.h"

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "keldra/assemble/labels.h"
#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

struct TermState {
  bool first = true;
  bool subtract = false;
  uint16_t firstByte = 0;
};

void Accumulate(Operand& operand, const TermState& terms, uint16_t value) {
  operand.sum = static_cast<uint16_t>(terms.subtract ? operand.sum - value : operand.sum + value);
}

void Widen(Operand& operand) {
  if (operand.size == SizeByte) operand.size = SizeWord;
}

// prefixes = [ "#" | "(" ] [ ">" | "<" ]
void ReadPrefixes(SourceState& state, Operand& operand) {
  if (PeekToken(state).IsChar('#')) {
    SkipToken(state);
    operand.immediate = true;
  } else if (PeekToken(state).IsChar('(')) {
    SkipToken(state);
    operand.indirect = true;
  }
  if (PeekToken(state).IsChar('>')) {
    SkipToken(state);
    operand.size = SizeHigh;
  } else if (PeekToken(state).IsChar('<')) {
    SkipToken(state);
    operand.size = SizeLow;
  }
}

void UseAlias(SourceState& state, Operand& operand, const TermState& terms, Alias& alias, const Token& name) {
  SkipToken(state);
  if ((alias.flags & kAliasConstant) != 0 && !operand.immediate) {
    Msg() << name.Position() << "Constant used without '#'";
    WarningEnd();
  }
  alias.flags |= kAliasUsed;
  Accumulate(operand, terms, alias.value);
  if ((alias.flags & kAliasWord) != 0) Widen(operand);
}

// Only the first term may name a label; the other terms are its addend.
void UseLabel(SourceState& state, Block& block, Operand& operand, const TermState& terms, const Token& name) {
  if (!terms.first) {
    Msg() << name.Position() << "Unknown alias or misplaced line label: \"" << name.text.c_str() << "\"";
    ErrorEnd();
  }
  SkipToken(state);
  operand.reference = MakeReference(state, block, name);
  operand.reference->position = terms.firstByte;
  Widen(operand);
}

// A term that is no literal: an alias, a constant or a label.
void ReadNamedTerm(SourceState& state, Block& block, Operand& operand, const TermState& terms) {
  Token name = PeekToken(state);
  bool sign = name.IsChar('+') || name.IsChar('-');
  if (!IsIdentStart(static_cast<uint8_t>(name.text[0])) && !sign) {
    Msg() << name.Position() << "Syntax error: \"" << name.text.c_str() << "\"";
    ErrorEnd();
  }
  Alias* alias = FindAliasInScope(&block, name.text.c_str());
  if (alias != nullptr) {
    UseAlias(state, operand, terms, *alias, name);
  } else {
    UseLabel(state, block, operand, terms, name);
  }
}

// terms = term { ( "+" | "-" ) term }
void ReadTerms(SourceState& state, Block& block, Operand& operand, uint16_t firstByte) {
  TermState terms;
  terms.firstByte = firstByte;
  for (;;) {
    Number number = ReadNumber(state);
    if (number.width == NumberWidth::NotANumber) {
      ReadNamedTerm(state, block, operand, terms);
    } else {
      if (number.width == NumberWidth::Width16) Widen(operand);
      Accumulate(operand, terms, number.value);
    }
    const Token& next = PeekToken(state);
    if (!next.IsChar('-') && !next.IsChar('+')) break;
    terms.subtract = next.IsChar('-');
    terms.first = false;
    SkipToken(state);
  }
  operand.afterTerms = PeekToken(state).Position();
}

// index = [ "," ( "X" | "Y" ) ]
ParamType ReadIndex(SourceState& state, const Operand& operand, ParamType plain, ParamType x, ParamType y) {
  if (!PeekToken(state).IsChar(',')) return plain;
  SkipToken(state);
  Token index = NextToken(state);
  if (index.Is("X")) return x;
  if (index.Is("Y")) return y;
  ErrorAt(operand.afterTerms, "\",X\" or \",Y\" expected");
}

// "(" value ",X)" or "(" value "),Y" for an 8-bit value
ParamType ReadIndirectIndex(SourceState& state, const Operand& operand) {
  if (PeekToken(state).IsChar(',')) {
    SkipToken(state);
    bool ok = NextToken(state).Is("X") && NextToken(state).IsChar(')');
    if (!ok) ErrorAt(operand.afterTerms, "\",X)\" expected");
    return ParamIndirectX;
  }
  bool ok = NextToken(state).IsChar(')') && NextToken(state).IsChar(',') && NextToken(state).Is("Y");
  if (!ok) ErrorAt(operand.afterTerms, "\"),Y\" expected");
  return ParamIndirectY;
}

ParamType ReadForm(SourceState& state, const Operand& operand) {
  bool wide = operand.size == SizeWord;
  if (operand.immediate) {
    if (wide) ErrorAt(operand.afterTerms, "Cannot load a 16-bit value");
    return ParamImmediate;
  }
  if (wide && operand.indirect) {
    if (!NextToken(state).IsChar(')')) ErrorAt(operand.afterTerms, "')' expected");
    return ParamIndirect;
  }
  if (wide) return ReadIndex(state, operand, ParamAbsolute, ParamAbsoluteX, ParamAbsoluteY);
  if (operand.indirect) return ReadIndirectIndex(state, operand);
  return ReadIndex(state, operand, ParamZeroPage, ParamZeroPageX, ParamZeroPageY);
}

}  // namespace

// operand = prefixes terms form
Operand ReadOperand(SourceState& state, Block& block, uint16_t firstByte) {
  Operand operand;
  ReadPrefixes(state, operand);
  ReadTerms(state, block, operand, firstByte);
  operand.form = ReadForm(state, operand);
  return operand;
}

}  // namespace keldra
