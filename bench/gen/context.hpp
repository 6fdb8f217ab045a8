// State shared by the generator's parts while one program is built.
//
// A block is built statement by statement at a known offset. Branches that must land
// exactly (a forward label 127 bytes on, a backward branch 128 bytes back) are planned as
// events at exact offsets: a label to define there, or a near reference to emit there. The
// builder never lets a statement straddle an event's offset, so the plan always holds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bench/gen/program.hpp"
#include "bench/gen/rng.hpp"

namespace gen {

/// An alias, constant or variable that operands may name.
struct Symbol {
  std::string name;
  uint16_t value = 0;
  bool word = false;
  bool constant = false;
  int block = -1;  ///< -1 for the global table, else the block whose head declares it
};

/// Something that must happen exactly at a block offset.
struct Event {
  uint16_t offset = 0;
  bool emits = false;   ///< a near reference (else a label definition)
  Target target;        ///< the label defined, or the label referred to
  int opcode = -1;      ///< branch opcode index for a near reference; -1 for a data "^" item
};

/// A run of free addresses in a VARS pool, handed out from `next` up to `last`.
struct PoolRange {
  uint16_t next = 0;
  uint16_t last = 0;
};

/// The exact-limit near references every program must contain at least once.
enum Owed : unsigned {
  kOweLabelAhead = 1,    ///< a branch 127 bytes forward to a label
  kOweLabelBack = 2,     ///< a branch 128 bytes back to a label
  kOweNumberAhead = 4,   ///< a branch to a number 127 bytes on
  kOweNumberBack = 8,    ///< a branch to a number 128 bytes back
  kOweDataAhead = 16,    ///< a "^" item 127 bytes before its label
  kOweDataBack = 32,     ///< a "^" item 128 bytes after its label
  kOweAll = 63,
};

/// The whole generation run.
struct GenContext {
  Program& program;
  Rng& rng;
  std::vector<Symbol> symbols;
  std::vector<PoolRange> bytePool;  ///< VARS addresses written as 8-bit literals
  std::vector<PoolRange> wordPool;  ///< VARS addresses written as 16-bit literals
  unsigned owed = kOweAll;          ///< limit cases not yet generated
};

/// True (and no longer owed) if `what` is still owed; the caller then makes that case.
bool TakeOwed(GenContext& ctx, unsigned what);

/// One block under construction.
struct Builder {
  GenContext& ctx;
  int index;                     ///< index of the block in Program::blocks
  std::vector<Event> events;     ///< sorted by offset
  std::vector<int> defined;      ///< label ids defined so far
  std::vector<int> coverage;     ///< opcodes this block must still use
  int statements = 0;            ///< statements with bytes
  int instructions = 0;          ///< instructions and long jumps
  bool quiet = false;            ///< past the budget: plan nothing new
  bool tempPlanned = false;      ///< a "&" is planned ahead ("+" names it)
  char lastDataSign = 0;         ///< "-" or "+" if the last data item was that bare reference
};

/// The block being built.
Block& Current(Builder& b);

/// Offset of the next byte.
uint16_t Here(Builder& b);

/// Address of the next byte.
uint16_t HereAddress(Builder& b);

/// Appends a statement at the current offset and records label offsets.
void Emit(Builder& b, Stmt stmt);

/// A new label id of the current block, not yet defined.
int NewLabel(Builder& b);

/// Defines label `id` here, spelled in KELDRA as "name:".
void DefineLabelHere(Builder& b, int id);

/// Defines the next temporary label here ("&").
void DefineTempHere(Builder& b);

/// Plans an event; false when it would clash with one already planned.
bool Schedule(Builder& b, const Event& event);

/// Bytes that may be emitted before the next planned event (0xFFFF when none).
int Room(const Builder& b);

/// Carries out the events due at the current offset; true if any was.
bool RunDueEvents(Builder& b);

/// KELDRA's spelling of a reference to a target, seen from the current block.
std::string RefText(Builder& b, const Target& target);

/// Emits a branch (opcode index `op`) or a data "^" item (op -1) to a target.
void EmitNearRef(Builder& b, int op, const Target& target, uint16_t addend);

}  // namespace gen
