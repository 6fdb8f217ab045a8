// The 151 documented NMOS 6502 opcodes as constant data.
#include "bench/gen/opcodes.hpp"

#include <cstring>

namespace gen {

namespace {
constexpr Mode IMP = Mode::Implied, ACC = Mode::Accumulator, IMM = Mode::Immediate,
               ZP = Mode::ZeroPage, ZPX = Mode::ZeroPageX, ZPY = Mode::ZeroPageY,
               ABS = Mode::Absolute, ABX = Mode::AbsoluteX, ABY = Mode::AbsoluteY,
               INX = Mode::IndirectX, INY = Mode::IndirectY, IND = Mode::Indirect,
               REL = Mode::Relative;
}  // namespace

const std::array<Opcode, kOpcodeCount> kOpcodes = {{
    {"brk", IMP, 0x00}, {"ora", INX, 0x01}, {"ora", ZP, 0x05},  {"asl", ZP, 0x06},
    {"php", IMP, 0x08}, {"ora", IMM, 0x09}, {"asl", ACC, 0x0A}, {"ora", ABS, 0x0D},
    {"asl", ABS, 0x0E}, {"bpl", REL, 0x10}, {"ora", INY, 0x11}, {"ora", ZPX, 0x15},
    {"asl", ZPX, 0x16}, {"clc", IMP, 0x18}, {"ora", ABY, 0x19}, {"ora", ABX, 0x1D},
    {"asl", ABX, 0x1E}, {"jsr", ABS, 0x20}, {"and", INX, 0x21}, {"bit", ZP, 0x24},
    {"and", ZP, 0x25},  {"rol", ZP, 0x26},  {"plp", IMP, 0x28}, {"and", IMM, 0x29},
    {"rol", ACC, 0x2A}, {"bit", ABS, 0x2C}, {"and", ABS, 0x2D}, {"rol", ABS, 0x2E},
    {"bmi", REL, 0x30}, {"and", INY, 0x31}, {"and", ZPX, 0x35}, {"rol", ZPX, 0x36},
    {"sec", IMP, 0x38}, {"and", ABY, 0x39}, {"and", ABX, 0x3D}, {"rol", ABX, 0x3E},
    {"rti", IMP, 0x40}, {"eor", INX, 0x41}, {"eor", ZP, 0x45},  {"lsr", ZP, 0x46},
    {"pha", IMP, 0x48}, {"eor", IMM, 0x49}, {"lsr", ACC, 0x4A}, {"jmp", ABS, 0x4C},
    {"eor", ABS, 0x4D}, {"lsr", ABS, 0x4E}, {"bvc", REL, 0x50}, {"eor", INY, 0x51},
    {"eor", ZPX, 0x55}, {"lsr", ZPX, 0x56}, {"cli", IMP, 0x58}, {"eor", ABY, 0x59},
    {"eor", ABX, 0x5D}, {"lsr", ABX, 0x5E}, {"rts", IMP, 0x60}, {"adc", INX, 0x61},
    {"adc", ZP, 0x65},  {"ror", ZP, 0x66},  {"pla", IMP, 0x68}, {"adc", IMM, 0x69},
    {"ror", ACC, 0x6A}, {"jmp", IND, 0x6C}, {"adc", ABS, 0x6D}, {"ror", ABS, 0x6E},
    {"bvs", REL, 0x70}, {"adc", INY, 0x71}, {"adc", ZPX, 0x75}, {"ror", ZPX, 0x76},
    {"sei", IMP, 0x78}, {"adc", ABY, 0x79}, {"adc", ABX, 0x7D}, {"ror", ABX, 0x7E},
    {"sta", INX, 0x81}, {"sty", ZP, 0x84},  {"sta", ZP, 0x85},  {"stx", ZP, 0x86},
    {"dey", IMP, 0x88}, {"txa", IMP, 0x8A}, {"sty", ABS, 0x8C}, {"sta", ABS, 0x8D},
    {"stx", ABS, 0x8E}, {"bcc", REL, 0x90}, {"sta", INY, 0x91}, {"sty", ZPX, 0x94},
    {"sta", ZPX, 0x95}, {"stx", ZPY, 0x96}, {"tya", IMP, 0x98}, {"sta", ABY, 0x99},
    {"txs", IMP, 0x9A}, {"sta", ABX, 0x9D}, {"ldy", IMM, 0xA0}, {"lda", INX, 0xA1},
    {"ldx", IMM, 0xA2}, {"ldy", ZP, 0xA4},  {"lda", ZP, 0xA5},  {"ldx", ZP, 0xA6},
    {"tay", IMP, 0xA8}, {"lda", IMM, 0xA9}, {"tax", IMP, 0xAA}, {"ldy", ABS, 0xAC},
    {"lda", ABS, 0xAD}, {"ldx", ABS, 0xAE}, {"bcs", REL, 0xB0}, {"lda", INY, 0xB1},
    {"ldy", ZPX, 0xB4}, {"lda", ZPX, 0xB5}, {"ldx", ZPY, 0xB6}, {"clv", IMP, 0xB8},
    {"lda", ABY, 0xB9}, {"tsx", IMP, 0xBA}, {"ldy", ABX, 0xBC}, {"lda", ABX, 0xBD},
    {"ldx", ABY, 0xBE}, {"cpy", IMM, 0xC0}, {"cmp", INX, 0xC1}, {"cpy", ZP, 0xC4},
    {"cmp", ZP, 0xC5},  {"dec", ZP, 0xC6},  {"iny", IMP, 0xC8}, {"cmp", IMM, 0xC9},
    {"dex", IMP, 0xCA}, {"cpy", ABS, 0xCC}, {"cmp", ABS, 0xCD}, {"dec", ABS, 0xCE},
    {"bne", REL, 0xD0}, {"cmp", INY, 0xD1}, {"cmp", ZPX, 0xD5}, {"dec", ZPX, 0xD6},
    {"cld", IMP, 0xD8}, {"cmp", ABY, 0xD9}, {"cmp", ABX, 0xDD}, {"dec", ABX, 0xDE},
    {"cpx", IMM, 0xE0}, {"sbc", INX, 0xE1}, {"cpx", ZP, 0xE4},  {"sbc", ZP, 0xE5},
    {"inc", ZP, 0xE6},  {"inx", IMP, 0xE8}, {"sbc", IMM, 0xE9}, {"nop", IMP, 0xEA},
    {"cpx", ABS, 0xEC}, {"sbc", ABS, 0xED}, {"inc", ABS, 0xEE}, {"beq", REL, 0xF0},
    {"sbc", INY, 0xF1}, {"sbc", ZPX, 0xF5}, {"inc", ZPX, 0xF6}, {"sed", IMP, 0xF8},
    {"sbc", ABY, 0xF9}, {"sbc", ABX, 0xFD}, {"inc", ABX, 0xFE},
}};

int OperandBytes(Mode mode) {
  switch (mode) {
    case Mode::Implied:
    case Mode::Accumulator: return 0;
    case Mode::Absolute:
    case Mode::AbsoluteX:
    case Mode::AbsoluteY:
    case Mode::Indirect: return 2;
    default: return 1;
  }
}

bool IsByteOperand(Mode mode) { return OperandBytes(mode) == 1 && mode != Mode::Relative; }

uint8_t InverseBranch(uint8_t branch) { return static_cast<uint8_t>(branch ^ 0x20); }

int FindOpcode(const char* mnemonic, Mode mode) {
  for (int i = 0; i < kOpcodeCount; ++i) {
    if (kOpcodes[i].mode == mode && std::strcmp(kOpcodes[i].mnemonic, mnemonic) == 0) return i;
  }
  return -1;
}

}  // namespace gen
