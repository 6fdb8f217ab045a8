// The generated program as plain records: what every statement means, and how KELDRA spells it.
//
// One program is described once; the writers render it in KELDRA's language and in each
// peer's syntax, and the model turns it into the bytes all of them must produce. KELDRA's
// spelling is chosen while generating (it is where the language's corners are exercised);
// the peers are given plain values and label names derived from the meaning alone.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bench/gen/opcodes.hpp"

namespace gen {

/// Which part of a value the bytes keep: all of it, its low byte ("<") or its high byte (">").
enum class Select : uint8_t { Whole, Low, High };

/// What a reference names: a label of a block, a temporary ("&") label, or a block's first byte.
enum class TargetKind : uint8_t { Label, Temp, BlockStart };

/// A place in the program, resolved to an address once the blocks are placed.
struct Target {
  TargetKind kind = TargetKind::BlockStart;
  uint16_t block = 0;   ///< index into Program::blocks
  uint16_t index = 0;   ///< label id or temporary-label number within the block
};

/// An operand or data value: an optional target plus a constant, then a byte selection.
struct Value {
  bool hasTarget = false;
  Target target;
  uint16_t addend = 0;  ///< the whole value when there is no target
  Select select = Select::Whole;
};

/// The kinds of statement; the names say which bytes they stand for.
enum class StmtKind : uint8_t {
  Label,     ///< defines `value.target` at the current offset; no bytes
  Insn,      ///< opcode and operand
  LongJump,  ///< inverse branch over a JMP (JEQ .. JVS); `opcode` is the inverse branch
  Bytes,     ///< explicit bytes: numbers, bit patterns, DAT/DATW of plain values
  Text,      ///< a string: ASCII or screen codes
  Ref,       ///< a data reference to `value`: a word, one byte, or a near distance
};

/// Width of a data reference.
enum class RefWidth : uint8_t { Word, Byte, Near };

/// Which mode KELDRA must be in for the statement (CODE statements or DATA items).
enum class Need : uint8_t { Either, Code, Data };

/// One statement of a block.
struct Stmt {
  StmtKind kind = StmtKind::Insn;
  Need need = Need::Code;
  std::string keldra;         ///< KELDRA text (the mnemonic alone when `operand` is set)
  std::string operand;        ///< KELDRA operand text of an instruction, may be empty
  int opcode = -1;            ///< Insn: index into kOpcodes; LongJump: inverse branch byte
  Value value;                ///< operand, jump target or reference
  RefWidth width = RefWidth::Word;
  std::vector<uint8_t> bytes; ///< Bytes and Text
  std::string text;           ///< Text: the characters as written
  bool screen = false;        ///< Text: single-quoted (screen codes)
  uint16_t offset = 0;        ///< offset of the first byte in the block
};

/// One CODE or DATA block, in LAYOUT order.
struct Block {
  std::string name;                ///< KELDRA name; the peers' label for its first byte
  bool data = false;               ///< written as a DATA block (else CODE)
  uint16_t address = 0;            ///< where placement puts its first byte
  uint16_t size = 0;
  std::vector<std::string> head;   ///< KELDRA block-head declarations
  std::vector<Stmt> stmts;
  std::vector<int> labelOffset;    ///< by label id; -1 while undefined
  std::vector<int> tempOffset;     ///< by temporary-label number
  std::string labelEnding;         ///< appended to KELDRA's label names (a shared hash)
};

/// One entry of the LAYOUT section: an address to reach, or a block to append.
struct LayoutEntry {
  bool isAddress = false;
  uint16_t address = 0;
  std::string spelling;  ///< KELDRA spelling of the address
  uint16_t block = 0;
};

/// The whole generated program.
struct Program {
  uint64_t seed = 0;
  uint16_t start = 0x0801;
  uint16_t end = 0x0801;                ///< first address after the image
  std::vector<LayoutEntry> layout;
  std::vector<Block> blocks;            ///< in LAYOUT order
  std::vector<int> sourceOrder;         ///< KELDRA's textual order of the blocks
  std::string vars;                     ///< KELDRA VARS section, may be empty
  std::vector<std::string> declarations;///< KELDRA top-level declarations
  std::string unlisted;                 ///< a KELDRA block the LAYOUT leaves out (skipped unread)
  int unlistedAfter = -1;               ///< it stands after this many listed blocks
};

/// Bytes a statement occupies.
int StmtSize(const Stmt& stmt);

/// The generator's own name for label id `id`.
std::string LabelName(int id);

/// KELDRA's spelling of label id `id` of a block (before any change of case).
std::string KeldraLabelName(const Block& block, int id);

/// The peers' (globally unique) name for a target.
std::string PeerName(const Program& program, const Target& target);

}  // namespace gen
