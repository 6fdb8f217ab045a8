// Labels, temporary labels and the references that wait for placement.
//
// No block has an address while it is read, so every use of a label becomes
// a Fixup in the referring block; resolution completes it after placement.
#include "keldra/assemble/labels.h"
#include "keldra/assemble/assembly_state.h"

#include "keldra/assemble/block.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/letter_case.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

// A name without its ":": the reserved word involved is named, else the
// token that stands where the ":" should.
[[noreturn]] void ReportMissingColon(const Token& label, const Token& next) {
  Msg() << next.Position();
  if (IsReservedWord(label.text.c_str())) {
    Msg() << "\"" << UpperCased(label.text.c_str()) << "\" may not be used here";
  } else if (IsReservedWord(next.text.c_str())) {
    Msg() << "\"" << UpperCased(next.text.c_str()) << "\" may not be used here";
  } else {
    Msg() << "Unknown symbol: " << next.text.c_str();
  }
  ErrorEnd();
}

// Returns the name's NameKeys, for its insertion.
NameKeys CheckLabelName(const Block& block, const Token& label) {
  const char* name = label.text.c_str();
  // A name that is no identifier could never be referred to again.
  if (!IsValidIdentifier(name)) ErrorAt(label.Position(), "Invalid characters in identifier");
  const NameKeys keys = KeysOf(name);
  if (IsIdentifierInUse(keys)) {
    Msg() << label.Position() << "The identifier \"" << name << "\" is already in use";
    ErrorEnd();
  }
  if (FindSymbol(block.labels, keys) != nullptr) {
    Msg() << label.Position() << "The label \"" << name << "\" has already been defined";
    ErrorEnd();
  }
  return keys;
}

// "+" names the next "&" label, "++" the one after; "-" the latest, "--"
// the one before it.
NameString TempReferenceName(SourceState& state, char sign) {
  uint16_t n = sign == '+' ? TempLabelCounter() : static_cast<uint16_t>(TempLabelCounter() - 1);
  while (PeekToken(state).IsChar(sign)) {
    SkipToken(state);
    n = static_cast<uint16_t>(sign == '+' ? n + 1 : n - 1);
  }
  return TempLabelName(n);
}

// "block|label": the name read so far names the block, and the reference
// takes the label's text and position.
void QualifyByBlock(SourceState& state, Fixup& fixup, const Token& first, NameString& name) {
  SkipToken(state);
  Token label = NextToken(state);
  fixup.target = FindRecord<Block>(BlockTable(), name.c_str());
  if (fixup.target == nullptr) {
    Msg() << first.Position() << "Unknown block \"" << name.c_str() << "\"";
    ErrorEnd();
  }
  name = label.text;
  fixup.fileName = label.fileName;
  fixup.line = label.line;
}

}  // namespace

SymbolTree& NearJumpTable() { return Assembly().nearJumps; }

NameString TempLabelName(uint16_t n) {
  NameString name('~');
  for (int digit = 0; digit < 4; ++digit) name += static_cast<char>('a' + ((n >> (4 * digit)) & 15));
  return name;
}

uint16_t& TempLabelCounter() { return Assembly().tempLabelCounter; }

// label = "&" | name ":"
void DefineLabel(SourceState& state, Block& block, const Token& token) {
  Label* label = NewRecord<Label>();
  label->offset = block.size;
  if (token.IsChar('&')) {
    label->name = TempLabelName(TempLabelCounter()++);
    InsertSymbol(block.labels, label);
    return;
  }
  Token next = NextToken(state);
  if (!next.IsChar(':')) ReportMissingColon(token, next);
  const NameKeys keys = CheckLabelName(block, token);
  label->name = token.text;
  InsertSymbol(block.labels, label, NameKeys{label->name.c_str(), keys.hash, keys.key});
}

// reference = ( "+" { "+" } | "-" { "-" } | name ) [ "|" label ]
Fixup* MakeReference(SourceState& state, Block& block, const Token& token) {
  Fixup* fixup = NewRecord<Fixup>();
  fixup->fileName = token.fileName;
  fixup->line = token.line;
  fixup->target = &block;
  NameString name = token.text;
  if (token.IsChar('+') || token.IsChar('-')) name = TempReferenceName(state, token.text[0]);
  if (PeekToken(state).IsChar('|')) QualifyByBlock(state, *fixup, token, name);
  if (name[0] != '~' && !IsValidIdentifier(name.c_str())) {
    Msg() << SourcePosition{fixup->fileName, fixup->line} << "Invalid label name: \"" << name.c_str() << "\"";
    ErrorEnd();
  }
  fixup->name = name;
  fixup->addend = 0;
  return fixup;
}

}  // namespace keldra
