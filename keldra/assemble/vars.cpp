// The VARS section's address pools and the variables that draw from them.
//
// A literal written in 8 bits goes to the byte pool (zero-page variables),
// one written in 16 bits to the word pool (absolute variables). A range is
// two entries: its start, which counts up as addresses are handed out, and
// its end.
#include "keldra/assemble/aliases.h"
#include "keldra/assemble/assembly_state.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

using Pool = std::deque<PoolEntry>;

Pool& BytePool() { return Assembly().bytePool; }

Pool& WordPool() { return Assembly().wordPool; }

const char* WidthText(NumberWidth width) { return width == NumberWidth::Width8 ? "8-bit" : "16-bit"; }

// A range's end must go to the pool its start went to, or the start would
// count up towards an unrelated address of the other pool.
void CheckRangeEnd(NumberWidth startWidth, const Number& end, const Token& at) {
  if (end.width == startWidth) return;
  Msg() << at.Position() << "Expecting " << WidthText(startWidth) << " address, not " << WidthText(end.width)
        << " address";
  ErrorEnd();
}

// The next address of a pool: a range start counts up to its end, after
// which both entries go; a single address goes at once.
uint16_t TakeAddress(Pool& pool) {
  PoolEntry& first = pool.front();
  uint16_t address = first.address;
  if (first.rangeStart && pool.size() > 1 && first.address < pool[1].address) {
    ++first.address;
    return address;
  }
  bool wasRange = first.rangeStart;
  pool.pop_front();
  if (wasRange && !pool.empty()) pool.pop_front();
  return address;
}

// Where the section stands: whether the last address opened a range, and
// the width of that range's start.
struct RangeState {
  bool open = false;
  NumberWidth width = NumberWidth::NotANumber;
};

// entry = address [ "-" address ]; one address per call
void ReadPoolEntry(SourceState& state, RangeState& range, const Token& at) {
  Number number = ReadNumber(state);
  if (number.width == NumberWidth::NotANumber) {
    Msg() << at.Position() << "Expecting address, found \"" << at.text.c_str() << "\"";
    ErrorEnd();
  }
  PoolEntry entry{number.value, false};
  if (range.open) {
    CheckRangeEnd(range.width, number, at);
    range.open = false;
  } else if (PeekToken(state).IsChar('-')) {
    SkipToken(state);
    entry.rangeStart = range.open = true;
    range.width = number.width;
  }
  (number.width == NumberWidth::Width8 ? BytePool() : WordPool()).push_back(entry);
}

}  // namespace

// vars = "VARS" { entry } "ENDV"
void ReadVarsSection(SourceState& state) {
  if (!PeekToken(state).Is("VARS")) return;
  SkipToken(state);
  RangeState range;
  for (;;) {
    Token token = PeekToken(state);
    if (token.Is("ENDV")) {
      SkipToken(state);
      if (range.open) ErrorAt(token.Position(), "Expecting address, found \"ENDV\"");
      return;
    }
    ReadPoolEntry(state, range, token);
  }
}

// variable = name
Alias* ReadVariableDeclaration(SourceState& state, bool word) {
  Token name = NextToken(state);
  CheckNewAliasName(name);
  Alias* alias = NewRecord<Alias>();
  alias->name = name.text;
  if (word) alias->flags |= kAliasWord;
  Pool& pool = word ? WordPool() : BytePool();
  if (pool.empty()) ErrorAt(name.Position(), "Ran out of vars");
  alias->value = TakeAddress(pool);
  return alias;
}

}  // namespace keldra
