// Places every statement's bytes in a zero-filled image, the way the LAYOUT section says.
#include "bench/gen/model.hpp"

namespace gen {

namespace {

struct Image {
  const Program& program;
  std::vector<uint8_t>& bytes;
  std::string& error;
};

uint8_t Selected(uint16_t v, Select select) {
  return static_cast<uint8_t>(select == Select::High ? v >> 8 : v & 0xFF);
}

void Put(Image& im, uint16_t address, uint8_t byte) {
  im.bytes[2u + static_cast<uint16_t>(address - im.program.start)] = byte;
}

void PutWord(Image& im, uint16_t address, uint16_t v) {
  Put(im, address, static_cast<uint8_t>(v & 0xFF));
  Put(im, static_cast<uint16_t>(address + 1), static_cast<uint8_t>(v >> 8));
}

// The byte of a near distance stored at `address`, counted from the byte after it.
bool PutNear(Image& im, uint16_t address, uint16_t target) {
  int distance = static_cast<int>(target) - (static_cast<int>(address) + 1);
  if (distance < -128 || distance > 127) {
    im.error = "near distance " + std::to_string(distance) + " at $" + std::to_string(address);
    return false;
  }
  Put(im, address, static_cast<uint8_t>(distance & 0xFF));
  return true;
}

bool PutOperand(Image& im, const Stmt& s, uint16_t at) {
  Mode mode = kOpcodes[s.opcode].mode;
  uint16_t v = RawValue(im.program, s.value);
  if (mode == Mode::Relative) return PutNear(im, at, v);
  if (OperandBytes(mode) == 1) Put(im, at, Selected(v, s.value.select));
  if (OperandBytes(mode) == 2) PutWord(im, at, v);
  return true;
}

bool PutRef(Image& im, const Stmt& s, uint16_t at) {
  uint16_t v = RawValue(im.program, s.value);
  if (s.width == RefWidth::Near) return PutNear(im, at, v);
  if (s.width == RefWidth::Word) PutWord(im, at, v);
  else Put(im, at, Selected(v, s.value.select));
  return true;
}

bool PutStmt(Image& im, const Stmt& s, uint16_t at) {
  switch (s.kind) {
    case StmtKind::Label: return true;
    case StmtKind::Insn:
      Put(im, at, kOpcodes[s.opcode].byte);
      return PutOperand(im, s, static_cast<uint16_t>(at + 1));
    case StmtKind::LongJump:
      Put(im, at, static_cast<uint8_t>(s.opcode));
      Put(im, static_cast<uint16_t>(at + 1), 3);
      Put(im, static_cast<uint16_t>(at + 2), 0x4C);
      PutWord(im, static_cast<uint16_t>(at + 3), RawValue(im.program, s.value));
      return true;
    case StmtKind::Bytes:
    case StmtKind::Text:
      for (size_t i = 0; i < s.bytes.size(); ++i) Put(im, static_cast<uint16_t>(at + i), s.bytes[i]);
      return true;
    case StmtKind::Ref: return PutRef(im, s, at);
  }
  return true;
}

bool LabelsDefined(const Program& program, std::string& error) {
  for (const Block& b : program.blocks) {
    for (size_t id = 0; id < b.labelOffset.size(); ++id) {
      if (b.labelOffset[id] < 0) {
        error = "label " + b.name + "|" + LabelName(static_cast<int>(id)) + " never defined";
        return false;
      }
    }
  }
  return true;
}

}  // namespace

uint16_t TargetAddress(const Program& program, const Target& target) {
  const Block& b = program.blocks[target.block];
  int offset = 0;
  if (target.kind == TargetKind::Label) offset = b.labelOffset[target.index];
  if (target.kind == TargetKind::Temp) offset = b.tempOffset[target.index];
  return static_cast<uint16_t>(b.address + offset);
}

uint16_t RawValue(const Program& program, const Value& value) {
  uint16_t base = value.hasTarget ? TargetAddress(program, value.target) : 0;
  return static_cast<uint16_t>(base + value.addend);
}

bool BuildPrg(const Program& program, std::vector<uint8_t>& prg, std::string& error) {
  if (!LabelsDefined(program, error)) return false;
  prg.assign(2u + static_cast<uint16_t>(program.end - program.start), 0);
  prg[0] = static_cast<uint8_t>(program.start & 0xFF);
  prg[1] = static_cast<uint8_t>(program.start >> 8);
  Image im{program, prg, error};
  for (const Block& b : program.blocks) {
    for (const Stmt& s : b.stmts) {
      if (!PutStmt(im, s, static_cast<uint16_t>(b.address + s.offset))) return false;
    }
  }
  return true;
}

}  // namespace gen
