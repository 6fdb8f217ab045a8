// Alias and constant declarations: a name, "=" and a sum of terms.
#include "keldra/assemble/aliases.h"
#include "keldra/assemble/assembly_state.h"

#include "keldra/assemble/block.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

struct DeclarationKeyword {
  const char* word;
  bool variable;
  bool constant;
  bool wide;
};

constexpr DeclarationKeyword kDeclarationKeywords[] = {
    {"ALIASB", false, false, false}, {"ALIASW", false, false, true}, {"CONSTB", false, true, false},
    {"CONSTW", false, true, true},   {"VB", true, false, false},     {"VW", true, false, true},
};

const DeclarationKeyword* FindDeclarationKeyword(const Token& keyword) {
  for (const DeclarationKeyword& entry : kDeclarationKeywords) {
    if (keyword.IsWord(entry.word)) return &entry;
  }
  return nullptr;
}

// The value of a name in an expression; the alias it names counts as used.
uint16_t NamedValue(SourceState& state, const Block* enclosing) {
  Token name = PeekToken(state);
  if (!IsIdentStart(static_cast<uint8_t>(name.text[0]))) {
    Msg() << name.Position() << "Syntax error: \"" << name.text.c_str() << "\"";
    ErrorEnd();
  }
  Alias* alias = FindAliasInScope(enclosing, name.text.c_str());
  if (alias == nullptr) {
    Msg() << name.Position() << "Unknown alias : \"" << name.text.c_str() << "\"";
    ErrorEnd();
  }
  SkipToken(state);
  alias->flags |= kAliasUsed;
  return alias->value;
}

// term = [ ">" | "<" ] ( literal | name )
uint16_t ReadTerm(SourceState& state, const Block* enclosing) {
  bool high = false, low = false;
  if (PeekToken(state).IsChar('>')) {
    SkipToken(state);
    high = true;
  } else if (PeekToken(state).IsChar('<')) {
    SkipToken(state);
    low = true;
  }
  Number number = ReadNumber(state);
  uint16_t value = number.width != NumberWidth::NotANumber ? number.value : NamedValue(state, enclosing);
  if (high) return static_cast<uint16_t>(value >> 8);
  if (low) return static_cast<uint16_t>(value & 0xFF);
  return value;
}

// expression = term { ( "+" | "-" ) term }, summed in 16 bits
uint16_t ReadExpression(SourceState& state, const Block* enclosing) {
  uint16_t sum = 0;
  bool subtract = false;
  for (;;) {
    uint16_t value = ReadTerm(state, enclosing);
    sum = static_cast<uint16_t>(subtract ? sum - value : sum + value);
    const Token& next = PeekToken(state);
    if (!next.IsChar('-') && !next.IsChar('+')) return sum;
    subtract = next.IsChar('-');
    SkipToken(state);
  }
}

}  // namespace

SymbolTree& GlobalAliasTable() { return Assembly().globalAliases; }

Alias* FindAliasInScope(const Block* enclosing, const char* name) {
  uint16_t hash = SymbolHash(name);
  Alias* alias = nullptr;
  if (enclosing != nullptr) alias = FindRecord<Alias>(enclosing->localAliases, name, hash);
  if (alias == nullptr) alias = FindRecord<Alias>(GlobalAliasTable(), name, hash);
  return alias;
}

void CheckNewAliasName(const Token& name) {
  if (!IsValidIdentifier(name.text.c_str())) ErrorAt(name.Position(), "Invalid characters in identifier");
  if (IsNameInUse(name.text.c_str())) {
    Msg() << name.Position() << "The identifier \"" << name.text.c_str() << "\" is already in use";
    ErrorEnd();
  }
}

// alias = name "=" expression
Alias* ReadAliasDeclaration(SourceState& state, bool constant, bool word, Block* enclosing) {
  Token name = NextToken(state);
  CheckNewAliasName(name);
  if (!NextToken(state).IsChar('=')) ErrorAt(name.Position(), "'=' expected");
  Alias* alias = NewRecord<Alias>();
  alias->name = name.text;
  if (constant) alias->flags |= kAliasConstant;
  alias->value = ReadExpression(state, enclosing);
  if (word) {
    alias->flags |= kAliasWord;
  } else if (alias->value > 0xFF) {
    ErrorAt(PeekToken(state).Position(), "Expecting 8-bit value, not 16-bit value");
  }
  return alias;
}

bool IsDeclarationKeyword(const Token& keyword) { return FindDeclarationKeyword(keyword) != nullptr; }

Alias* ReadDeclaration(SourceState& state, const Token& keyword, Block* enclosing) {
  const DeclarationKeyword* entry = FindDeclarationKeyword(keyword);
  if (entry == nullptr) {
    Msg() << keyword.Position() << "Not a declaration: " << keyword.text.c_str();
    InternalErrorEnd();
  }
  if (entry->variable) return ReadVariableDeclaration(state, entry->wide);
  return ReadAliasDeclaration(state, entry->constant, entry->wide, enclosing);
}

}  // namespace keldra
