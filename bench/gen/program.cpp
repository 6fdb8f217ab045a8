// Sizes and names shared by the generator, the writers and the model.
#include "bench/gen/program.hpp"

namespace gen {

int StmtSize(const Stmt& stmt) {
  switch (stmt.kind) {
    case StmtKind::Label: return 0;
    case StmtKind::Insn: return 1 + OperandBytes(kOpcodes[stmt.opcode].mode);
    case StmtKind::LongJump: return 5;
    case StmtKind::Bytes:
    case StmtKind::Text: return static_cast<int>(stmt.bytes.size());
    case StmtKind::Ref: return stmt.width == RefWidth::Word ? 2 : 1;
  }
  return 0;
}

std::string LabelName(int id) { return "l" + std::to_string(id); }

std::string KeldraLabelName(const Block& block, int id) { return LabelName(id) + block.labelEnding; }

std::string PeerName(const Program& program, const Target& target) {
  const std::string& block = program.blocks[target.block].name;
  switch (target.kind) {
    case TargetKind::Label: return block + "_" + LabelName(target.index);
    case TargetKind::Temp: return block + "_t" + std::to_string(target.index);
    case TargetKind::BlockStart: return block;
  }
  return block;
}

}  // namespace gen
