// The instruction set as constant data.
#include "keldra/opcodes/opcode_table.h"

namespace keldra {

const char* const MnemonicTable[kMnemonicCount] = {
    "brk", "ora", "asl", "php", "bpl", "clc", "jsr", "and", "bit", "rol", "plp", "bmi",
    "sec", "rti", "eor", "lsr", "pha", "jmp", "bvc", "cli", "rts", "adc", "pla", "ror",
    "bvs", "sei", "sta", "sty", "stx", "dey", "txa", "bcc", "tya", "txs", "ldy", "lda",
    "ldx", "tay", "tax", "bcs", "clv", "tsx", "cpy", "cmp", "dec", "iny", "dex", "bne",
    "cld", "sbc", "cpx", "inc", "inx", "nop", "beq", "sed", "???",
};

const OpcodeEntry OpcodeTable[256] = {
    { 0, ParamNone},  // 00 brk
    { 1, ParamIndirectX},  // 01 ora
    {kUndefined, ParamNone},  // 02
    {kUndefined, ParamNone},  // 03
    {kUndefined, ParamNone},  // 04
    { 1, ParamZeroPage},  // 05 ora
    { 2, ParamZeroPage},  // 06 asl
    {kUndefined, ParamNone},  // 07
    { 3, ParamNone},  // 08 php
    { 1, ParamImmediate},  // 09 ora
    { 2, ParamNone},  // 0A asl
    {kUndefined, ParamNone},  // 0B
    {kUndefined, ParamNone},  // 0C
    { 1, ParamAbsolute},  // 0D ora
    { 2, ParamAbsolute},  // 0E asl
    {kUndefined, ParamNone},  // 0F
    { 4, ParamNear},  // 10 bpl
    { 1, ParamIndirectY},  // 11 ora
    {kUndefined, ParamNone},  // 12
    {kUndefined, ParamNone},  // 13
    {kUndefined, ParamNone},  // 14
    { 1, ParamZeroPageX},  // 15 ora
    { 2, ParamZeroPageX},  // 16 asl
    {kUndefined, ParamNone},  // 17
    { 5, ParamNone},  // 18 clc
    { 1, ParamAbsoluteY},  // 19 ora
    {kUndefined, ParamNone},  // 1A
    {kUndefined, ParamNone},  // 1B
    {kUndefined, ParamNone},  // 1C
    { 1, ParamAbsoluteX},  // 1D ora
    { 2, ParamAbsoluteX},  // 1E asl
    {kUndefined, ParamNone},  // 1F
    { 6, ParamAbsolute},  // 20 jsr
    { 7, ParamIndirectX},  // 21 and
    {kUndefined, ParamNone},  // 22
    {kUndefined, ParamNone},  // 23
    { 8, ParamZeroPage},  // 24 bit
    { 7, ParamZeroPage},  // 25 and
    { 9, ParamZeroPage},  // 26 rol
    {kUndefined, ParamNone},  // 27
    {10, ParamNone},  // 28 plp
    { 7, ParamImmediate},  // 29 and
    { 9, ParamNone},  // 2A rol
    {kUndefined, ParamNone},  // 2B
    { 8, ParamAbsolute},  // 2C bit
    { 7, ParamAbsolute},  // 2D and
    { 9, ParamAbsolute},  // 2E rol
    {kUndefined, ParamNone},  // 2F
    {11, ParamNear},  // 30 bmi
    { 7, ParamIndirectY},  // 31 and
    {kUndefined, ParamNone},  // 32
    {kUndefined, ParamNone},  // 33
    {kUndefined, ParamNone},  // 34
    { 7, ParamZeroPageX},  // 35 and
    { 9, ParamZeroPageX},  // 36 rol
    {kUndefined, ParamNone},  // 37
    {12, ParamNone},  // 38 sec
    { 7, ParamAbsoluteY},  // 39 and
    {kUndefined, ParamNone},  // 3A
    {kUndefined, ParamNone},  // 3B
    {kUndefined, ParamNone},  // 3C
    { 7, ParamAbsoluteX},  // 3D and
    { 9, ParamAbsoluteX},  // 3E rol
    {kUndefined, ParamNone},  // 3F
    {13, ParamNone},  // 40 rti
    {14, ParamIndirectX},  // 41 eor
    {kUndefined, ParamNone},  // 42
    {kUndefined, ParamNone},  // 43
    {kUndefined, ParamNone},  // 44
    {14, ParamZeroPage},  // 45 eor
    {15, ParamZeroPage},  // 46 lsr
    {kUndefined, ParamNone},  // 47
    {16, ParamNone},  // 48 pha
    {14, ParamImmediate},  // 49 eor
    {15, ParamNone},  // 4A lsr
    {kUndefined, ParamNone},  // 4B
    {17, ParamAbsolute},  // 4C jmp
    {14, ParamAbsolute},  // 4D eor
    {15, ParamAbsolute},  // 4E lsr
    {kUndefined, ParamNone},  // 4F
    {18, ParamNear},  // 50 bvc
    {14, ParamIndirectY},  // 51 eor
    {kUndefined, ParamNone},  // 52
    {kUndefined, ParamNone},  // 53
    {kUndefined, ParamNone},  // 54
    {14, ParamZeroPageX},  // 55 eor
    {15, ParamZeroPageX},  // 56 lsr
    {kUndefined, ParamNone},  // 57
    {19, ParamNone},  // 58 cli
    {14, ParamAbsoluteY},  // 59 eor
    {kUndefined, ParamNone},  // 5A
    {kUndefined, ParamNone},  // 5B
    {kUndefined, ParamNone},  // 5C
    {14, ParamAbsoluteX},  // 5D eor
    {15, ParamAbsoluteX},  // 5E lsr
    {kUndefined, ParamNone},  // 5F
    {20, ParamNone},  // 60 rts
    {21, ParamIndirectX},  // 61 adc
    {kUndefined, ParamNone},  // 62
    {kUndefined, ParamNone},  // 63
    {kUndefined, ParamNone},  // 64
    {21, ParamZeroPage},  // 65 adc
    {23, ParamZeroPage},  // 66 ror
    {kUndefined, ParamNone},  // 67
    {22, ParamNone},  // 68 pla
    {21, ParamImmediate},  // 69 adc
    {23, ParamNone},  // 6A ror
    {kUndefined, ParamNone},  // 6B
    {17, ParamIndirect},  // 6C jmp
    {21, ParamAbsolute},  // 6D adc
    {23, ParamAbsolute},  // 6E ror
    {kUndefined, ParamNone},  // 6F
    {24, ParamNear},  // 70 bvs
    {21, ParamIndirectY},  // 71 adc
    {kUndefined, ParamNone},  // 72
    {kUndefined, ParamNone},  // 73
    {kUndefined, ParamNone},  // 74
    {21, ParamZeroPageX},  // 75 adc
    {23, ParamZeroPageX},  // 76 ror
    {kUndefined, ParamNone},  // 77
    {25, ParamNone},  // 78 sei
    {21, ParamAbsoluteY},  // 79 adc
    {kUndefined, ParamNone},  // 7A
    {kUndefined, ParamNone},  // 7B
    {kUndefined, ParamNone},  // 7C
    {21, ParamAbsoluteX},  // 7D adc
    {23, ParamAbsoluteX},  // 7E ror
    {kUndefined, ParamNone},  // 7F
    {kUndefined, ParamNone},  // 80
    {26, ParamIndirectX},  // 81 sta
    {kUndefined, ParamNone},  // 82
    {kUndefined, ParamNone},  // 83
    {27, ParamZeroPage},  // 84 sty
    {26, ParamZeroPage},  // 85 sta
    {28, ParamZeroPage},  // 86 stx
    {kUndefined, ParamNone},  // 87
    {29, ParamNone},  // 88 dey
    {kUndefined, ParamNone},  // 89
    {30, ParamNone},  // 8A txa
    {kUndefined, ParamNone},  // 8B
    {27, ParamAbsolute},  // 8C sty
    {26, ParamAbsolute},  // 8D sta
    {28, ParamAbsolute},  // 8E stx
    {kUndefined, ParamNone},  // 8F
    {31, ParamNear},  // 90 bcc
    {26, ParamIndirectY},  // 91 sta
    {kUndefined, ParamNone},  // 92
    {kUndefined, ParamNone},  // 93
    {27, ParamZeroPageX},  // 94 sty
    {26, ParamZeroPageX},  // 95 sta
    {28, ParamZeroPageY},  // 96 stx
    {kUndefined, ParamNone},  // 97
    {32, ParamNone},  // 98 tya
    {26, ParamAbsoluteY},  // 99 sta
    {33, ParamNone},  // 9A txs
    {kUndefined, ParamNone},  // 9B
    {kUndefined, ParamNone},  // 9C
    {26, ParamAbsoluteX},  // 9D sta
    {kUndefined, ParamNone},  // 9E
    {kUndefined, ParamNone},  // 9F
    {34, ParamImmediate},  // A0 ldy
    {35, ParamIndirectX},  // A1 lda
    {36, ParamImmediate},  // A2 ldx
    {kUndefined, ParamNone},  // A3
    {34, ParamZeroPage},  // A4 ldy
    {35, ParamZeroPage},  // A5 lda
    {36, ParamZeroPage},  // A6 ldx
    {kUndefined, ParamNone},  // A7
    {37, ParamNone},  // A8 tay
    {35, ParamImmediate},  // A9 lda
    {38, ParamNone},  // AA tax
    {kUndefined, ParamNone},  // AB
    {34, ParamAbsolute},  // AC ldy
    {35, ParamAbsolute},  // AD lda
    {36, ParamAbsolute},  // AE ldx
    {kUndefined, ParamNone},  // AF
    {39, ParamNear},  // B0 bcs
    {35, ParamIndirectY},  // B1 lda
    {kUndefined, ParamNone},  // B2
    {kUndefined, ParamNone},  // B3
    {34, ParamZeroPageX},  // B4 ldy
    {35, ParamZeroPageX},  // B5 lda
    {36, ParamZeroPageY},  // B6 ldx
    {kUndefined, ParamNone},  // B7
    {40, ParamNone},  // B8 clv
    {35, ParamAbsoluteY},  // B9 lda
    {41, ParamNone},  // BA tsx
    {kUndefined, ParamNone},  // BB
    {34, ParamAbsoluteX},  // BC ldy
    {35, ParamAbsoluteX},  // BD lda
    {36, ParamAbsoluteY},  // BE ldx
    {kUndefined, ParamNone},  // BF
    {42, ParamImmediate},  // C0 cpy
    {43, ParamIndirectX},  // C1 cmp
    {kUndefined, ParamNone},  // C2
    {kUndefined, ParamNone},  // C3
    {42, ParamZeroPage},  // C4 cpy
    {43, ParamZeroPage},  // C5 cmp
    {44, ParamZeroPage},  // C6 dec
    {kUndefined, ParamNone},  // C7
    {45, ParamNone},  // C8 iny
    {43, ParamImmediate},  // C9 cmp
    {46, ParamNone},  // CA dex
    {kUndefined, ParamNone},  // CB
    {42, ParamAbsolute},  // CC cpy
    {43, ParamAbsolute},  // CD cmp
    {44, ParamAbsolute},  // CE dec
    {kUndefined, ParamNone},  // CF
    {47, ParamNear},  // D0 bne
    {43, ParamIndirectY},  // D1 cmp
    {kUndefined, ParamNone},  // D2
    {kUndefined, ParamNone},  // D3
    {kUndefined, ParamNone},  // D4
    {43, ParamZeroPageX},  // D5 cmp
    {44, ParamZeroPageX},  // D6 dec
    {kUndefined, ParamNone},  // D7
    {48, ParamNone},  // D8 cld
    {43, ParamAbsoluteY},  // D9 cmp
    {kUndefined, ParamNone},  // DA
    {kUndefined, ParamNone},  // DB
    {kUndefined, ParamNone},  // DC
    {43, ParamAbsoluteX},  // DD cmp
    {44, ParamAbsoluteX},  // DE dec
    {kUndefined, ParamNone},  // DF
    {50, ParamImmediate},  // E0 cpx
    {49, ParamIndirectX},  // E1 sbc
    {kUndefined, ParamNone},  // E2
    {kUndefined, ParamNone},  // E3
    {50, ParamZeroPage},  // E4 cpx
    {49, ParamZeroPage},  // E5 sbc
    {51, ParamZeroPage},  // E6 inc
    {kUndefined, ParamNone},  // E7
    {52, ParamNone},  // E8 inx
    {49, ParamImmediate},  // E9 sbc
    {53, ParamNone},  // EA nop
    {kUndefined, ParamNone},  // EB
    {50, ParamAbsolute},  // EC cpx
    {49, ParamAbsolute},  // ED sbc
    {51, ParamAbsolute},  // EE inc
    {kUndefined, ParamNone},  // EF
    {54, ParamNear},  // F0 beq
    {49, ParamIndirectY},  // F1 sbc
    {kUndefined, ParamNone},  // F2
    {kUndefined, ParamNone},  // F3
    {kUndefined, ParamNone},  // F4
    {49, ParamZeroPageX},  // F5 sbc
    {51, ParamZeroPageX},  // F6 inc
    {kUndefined, ParamNone},  // F7
    {55, ParamNone},  // F8 sed
    {49, ParamAbsoluteY},  // F9 sbc
    {kUndefined, ParamNone},  // FA
    {kUndefined, ParamNone},  // FB
    {kUndefined, ParamNone},  // FC
    {49, ParamAbsoluteX},  // FD sbc
    {51, ParamAbsoluteX},  // FE inc
    {kUndefined, ParamNone},  // FF
};

static_assert(sizeof OpcodeTable / sizeof OpcodeTable[0] == 256, "one entry per opcode byte");
static_assert(sizeof MnemonicTable / sizeof MnemonicTable[0] == kUndefined + 1, "\"???\" comes last");

}  // namespace keldra
