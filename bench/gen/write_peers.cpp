// The peers' sources, one writer for all three: the differences are a table of directive
// spellings and of how each forces zero-page or absolute addressing.
#include <cstdio>
#include <cstring>

#include "bench/gen/model.hpp"
#include "bench/gen/spelling.hpp"
#include "bench/gen/writers.hpp"

namespace gen {

namespace {

struct Dialect {
  const char* name;
  const char* byteDir;
  const char* wordDir;
  const char* textDir;
  const char* screenDir;    ///< a screen-code directive matching KELDRA's table, or null
  const char* labelEnd;
  const char* forceAbs;     ///< written before the operand, or after the mnemonic
  const char* forceZp;
  bool forceOnMnemonic;
  const char* fill;         ///< directive that pads with zeros up to an address
};

constexpr Dialect kDialects[] = {
    {"64tass", ".byte", ".word", ".text", nullptr, "", "@w ", "@b ", false, ".fill"},
    {"acme", "!byte", "!word", "!text", "!scr", "", "+2", "+1", true, "!fill"},
    {"ca65", ".byte", ".word", ".byte", nullptr, ":", "a:", "z:", false, ".res"},
};

struct Writer {
  const Program& program;
  const Dialect& d;
  std::string text;
};

void Line(Writer& w, const std::string& line) { w.text += "        " + line + "\n"; }

std::string Number(int v) { return (v < 0 ? "-" : "+") + std::to_string(v < 0 ? -v : v); }

std::string Expr(const Writer& w, const Value& v, bool byte) {
  if (!v.hasTarget) {
    uint16_t raw = v.addend;
    if (!byte) return HexWord(raw);
    return HexByte(static_cast<uint8_t>(v.select == Select::High ? raw >> 8 : raw & 0xFF));
  }
  std::string e = PeerName(w.program, v.target);
  if (v.addend != 0) e += Number(static_cast<int16_t>(v.addend));
  if (v.select == Select::Whole) return e;
  std::string sel = v.select == Select::Low ? "<" : ">";
  return v.addend == 0 ? sel + e : sel + "(" + e + ")";
}

// The peers choose zero page or absolute by value; KELDRA by how the operand is written.
// Every absolute operand is forced, and a zero-page operand that names a label.
std::string Force(const Writer& w, const Stmt& s, const Opcode& oc) {
  bool jump = std::strcmp(oc.mnemonic, "jmp") == 0 || std::strcmp(oc.mnemonic, "jsr") == 0;
  bool abs = oc.mode == Mode::Absolute || oc.mode == Mode::AbsoluteX || oc.mode == Mode::AbsoluteY;
  bool zp = oc.mode == Mode::ZeroPage || oc.mode == Mode::ZeroPageX || oc.mode == Mode::ZeroPageY;
  if (abs && !jump) return w.d.forceAbs;
  if (zp && s.value.hasTarget) return w.d.forceZp;
  return "";
}

std::string OperandText(const Writer& w, const Stmt& s, Mode mode) {
  bool byte = IsByteOperand(mode);
  std::string e = Expr(w, s.value, byte);
  switch (mode) {
    case Mode::Implied:
    case Mode::Accumulator: return "";
    case Mode::Immediate: return "#" + e;
    case Mode::ZeroPageX:
    case Mode::AbsoluteX: return e + ",x";
    case Mode::ZeroPageY:
    case Mode::AbsoluteY: return e + ",y";
    case Mode::IndirectX: return "(" + e + ",x)";
    case Mode::IndirectY: return "(" + e + "),y";
    case Mode::Indirect: return "(" + e + ")";
    default: return e;
  }
}

void Insn(Writer& w, const Stmt& s) {
  const Opcode& oc = kOpcodes[s.opcode];
  std::string force = Force(w, s, oc);
  std::string op = OperandText(w, s, oc.mode);
  std::string mnemonic = oc.mnemonic;
  if (w.d.forceOnMnemonic) mnemonic += force;
  else if (!op.empty()) op = force + op;
  Line(w, op.empty() ? mnemonic : mnemonic + " " + op);
}

void LongJump(Writer& w, const Stmt& s) {
  for (const Opcode& oc : kOpcodes) {
    if (oc.byte == s.opcode) Line(w, std::string(oc.mnemonic) + " *+5");
  }
  Line(w, "jmp " + Expr(w, s.value, false));
}

void ByteList(Writer& w, const std::vector<uint8_t>& bytes) {
  for (size_t i = 0; i < bytes.size(); i += 16) {
    std::string line = std::string(w.d.byteDir) + " ";
    for (size_t j = i; j < bytes.size() && j < i + 16; ++j) {
      if (j > i) line += ',';
      line += HexByte(bytes[j]);
    }
    Line(w, line);
  }
}

bool Native(const Writer& w, const Stmt& s) {
  if (s.text.empty() || (s.screen && w.d.screenDir == nullptr)) return false;
  const char* unsafe = s.screen ? "\"\\_`|~" : "\"\\";  // the peer's code differs, or escapes
  for (char c : s.text) {
    if (std::strchr(unsafe, c) != nullptr) return false;
  }
  return true;
}

void Text(Writer& w, const Stmt& s) {
  if (Native(w, s)) {
    Line(w, std::string(s.screen ? w.d.screenDir : w.d.textDir) + " \"" + s.text + "\"");
    return;
  }
  if (s.screen && !s.text.empty()) Line(w, "; KELDRA's screen codes of '" + s.text + "', written out");
  ByteList(w, s.bytes);
}

void Ref(Writer& w, const Stmt& s) {
  if (s.width == RefWidth::Word) Line(w, std::string(w.d.wordDir) + " " + Expr(w, s.value, false));
  if (s.width == RefWidth::Byte) Line(w, std::string(w.d.byteDir) + " " + Expr(w, s.value, true));
  if (s.width == RefWidth::Near) {
    Line(w, std::string(w.d.byteDir) + " <(" + PeerName(w.program, s.value.target) + " - * - 1)");
  }
}

void Statement(Writer& w, const Stmt& s) {
  switch (s.kind) {
    case StmtKind::Label: w.text += PeerName(w.program, s.value.target) + w.d.labelEnd + "\n"; break;
    case StmtKind::Insn: Insn(w, s); break;
    case StmtKind::LongJump: LongJump(w, s); break;
    case StmtKind::Bytes: ByteList(w, s.bytes); break;
    case StmtKind::Text: Text(w, s); break;
    case StmtKind::Ref: Ref(w, s); break;
  }
}

void Header(Writer& w) {
  const Program& p = w.program;
  w.text += "; Generated by keldra-gen from seed " + std::to_string(p.seed) + " for " + w.d.name + ".\n";
  if (std::strcmp(w.d.name, "ca65") == 0) {
    w.text += "        .setcpu \"6502\"\n        .segment \"LOADADDR\"\n";
    Line(w, ".word " + HexWord(p.start));
    w.text += "        .segment \"CODE\"\n";
    Line(w, ".org " + HexWord(p.start));
  } else {
    Line(w, "* = " + HexWord(p.start));
  }
}

void Body(Writer& w) {
  const Program& p = w.program;
  uint16_t pc = p.start;
  for (const LayoutEntry& e : p.layout) {
    if (e.isAddress) {
      if (e.address > pc) Line(w, std::string(w.d.fill) + " " + HexWord(e.address) + "-*, 0");
      if (e.address > pc) pc = e.address;
      continue;
    }
    const Block& blk = p.blocks[e.block];
    w.text += blk.name + w.d.labelEnd + "\n";
    for (const Stmt& s : blk.stmts) Statement(w, s);
    pc = static_cast<uint16_t>(blk.address + blk.size);
  }
}

}  // namespace

std::string WritePeer(const Program& program, Peer peer) {
  Writer w{program, kDialects[static_cast<int>(peer)], ""};
  Header(w);
  Body(w);
  return w.text;
}

std::string WriteLinkerConfig(const Program& p) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "# ld65 configuration for keldra-gen's ca65 source: load address, then the image.\n"
                "MEMORY {\n"
                "  LOADADDR: file = %%O, start = $%04X, size = 2;\n"
                "  MAIN:     file = %%O, start = $%04X, size = $%04X;\n"
                "}\n"
                "SEGMENTS {\n"
                "  LOADADDR: load = LOADADDR, type = ro;\n"
                "  CODE:     load = MAIN, type = rw;\n"
                "}\n",
                (p.start - 2) & 0xFFFF, p.start, 0x10000 - p.start);
  return buf;
}

}  // namespace gen
