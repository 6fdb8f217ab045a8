// C64 harness: program files, the BASIC SYS line and the starting state.
//
// Memory stays flat RAM. The KERNAL is not present: the kit's own system (c64/system) stands
// in for its routines at their addresses, and needs the processor port at $01 to bank the
// ROMs in, as PrepareC64 leaves it.
#include "c64/machine/machine.h"

#include <algorithm>
#include <fstream>

#include "c64/machine/file_bytes.h"
#include "c64/machine/text.h"

namespace c64 {
namespace {

constexpr uint8_t kSysToken = 0x9E;
constexpr int kMaxLineBytes = 255;  // more than any line BASIC's editor can enter
constexpr int kMaxLines = 1000;

// Reads the decimal number after SYS on the line whose text starts at `at`.
SysResult ReadSysNumber(const Memory& memory, uint16_t at, uint16_t lineAddress) {
  int i = 0;
  auto byte = [&](int k) { return memory[static_cast<uint16_t>(at + k)]; };
  while (i < kMaxLineBytes && byte(i) == ' ') ++i;
  uint32_t value = 0;
  int digits = 0;
  for (; i < kMaxLineBytes && byte(i) >= '0' && byte(i) <= '9'; ++i, ++digits) {
    value = value * 10 + (byte(i) - '0');
    if (value > 0xFFFF) return {false, 0, "SYS address on the line at " + HexWord(lineAddress) + " is above 65535"};
  }
  if (digits == 0) return {false, 0, "SYS on the line at " + HexWord(lineAddress) + " has no decimal address"};
  return {true, static_cast<uint16_t>(value), ""};
}

// The first token of the line at `line`, after the link and line number and any blanks.
uint16_t FirstTokenAddress(const Memory& memory, uint16_t line) {
  auto at = static_cast<uint16_t>(line + 4);
  for (int i = 0; i < kMaxLineBytes && memory[at] == ' '; ++i) ++at;
  return at;
}

void SetWord(Memory& memory, uint16_t address, uint16_t value) {
  memory[address] = static_cast<uint8_t>(value);
  memory[static_cast<uint16_t>(address + 1)] = static_cast<uint8_t>(value >> 8);
}

// The refusal of a program that does not fit below $10000 from its load address.
LoadResult RunsPast(uint16_t load, uint64_t size) {
  return {false, load, static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX)),
          "program loaded at " + HexWord(load) + " with " + std::to_string(size) + " bytes runs past $FFFF"};
}

}  // namespace

LoadResult LoadPrg(Memory& memory, const std::vector<uint8_t>& image) {
  if (image.size() < 2) return {false, 0, 0, "program file is shorter than its two-byte load address"};
  const auto load = static_cast<uint16_t>(image[0] | image[1] << 8);
  const uint64_t size = image.size() - 2;
  if (load + size > 0x10000) return RunsPast(load, size);
  std::copy(image.begin() + 2, image.end(), memory.begin() + load);
  return {true, load, static_cast<uint32_t>(size), ""};
}

// Reads one byte more than the largest program there is, so that a file too long for any
// load address is never cut to one that fits ($0000 with 65,537 bytes is not $0000 with
// 65,536); the length in the refusal is the file's own.
LoadResult LoadPrgFile(Memory& memory, const std::string& path) {
  constexpr size_t kLongest = 2 + 0x10000;
  std::vector<uint8_t> image;
  std::string error;
  if (!ReadFileBytes(path, kLongest + 1, image, error)) return {false, 0, 0, error};
  if (image.size() <= kLongest) return LoadPrg(memory, image);
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const auto length = static_cast<uint64_t>(file.tellg());
  return RunsPast(static_cast<uint16_t>(image[0] | image[1] << 8), length - 2);
}

SysResult FindSysAddress(const Memory& memory, uint16_t basicStart) {
  uint16_t line = basicStart;
  for (int n = 0; n < kMaxLines; ++n) {
    const uint16_t next = ReadWord(memory, line);
    if (next == 0) break;
    const uint16_t token = FirstTokenAddress(memory, line);
    if (memory[token] == kSysToken) return ReadSysNumber(memory, static_cast<uint16_t>(token + 1), line);
    if (next <= line) return {false, 0, "BASIC line at " + HexWord(line) + " links backwards to " + HexWord(next)};
    line = next;
  }
  return {false, 0, "no BASIC line starting with SYS at " + HexWord(basicStart)};
}

void PrepareC64(Machine& machine) {
  Memory& m = machine.cpu.memory;
  std::fill(m.begin() + 0x0400, m.begin() + 0x07E8, 0x20);  // screen: spaces
  std::fill(m.begin() + 0xD800, m.begin() + 0xDBE8, 0x0E);  // colour RAM: light blue
  m[0x0000] = 0x2F;  // processor port direction
  m[0x0001] = 0x37;  // BASIC, KERNAL and I/O banked in
  m[0xD011] = 0x1B;  // text mode, screen on, 25 rows, vertical scroll 3
  m[0xD016] = 0xC8;  // 40 columns, no multicolour
  m[0xD018] = 0x15;  // screen at $0400, upper-case character set
  m[0xD020] = 0x0E;  // border light blue
  m[0xD021] = 0x06;  // background blue
  m[0xDD00] = 0x97;  // VIC bank 0 ($0000-$3FFF)
  SetWord(m, 0x0314, kIrqService);  // IRQ
  SetWord(m, 0x0316, 0xFE66);       // BRK: BASIC's warm start
  SetWord(m, 0x0318, 0xFE47);       // NMI
  m[kKeyCount] = 0;
  m[kKeyBufferSize] = 10;
  m[0x00C5] = m[0x00CB] = 64;  // no key down
  m[0x028D] = 0;               // no SHIFT
  m[0xDC00] = 0x7F;            // the keyboard's column 7 selected, where the STOP key is
  m[0xDC02] = 0xFF;            // port A drives the columns
  m[0xDC03] = 0x00;            // port B reads the rows
  m[kJiffyClock] = m[kJiffyClock + 1] = m[kJiffyClock + 2] = 0;
  ResetIo(machine.io, machine.cpu.cycles);
  ResetSid(machine.sid, machine.cpu.cycles);
  machine.cpu.a = machine.cpu.x = machine.cpu.y = 0;
  machine.cpu.p = kUnused;
}

void StartSystemInterrupt(Machine& machine) {
  StartJiffyTimer(machine.io, machine.cpu.memory, machine.cpu.cycles);
  machine.typedKeys = true;
}

void StartSound(Machine& machine, size_t limit) { StartSidSamples(machine.sid, machine.cpu.cycles, limit); }

void TakeSound(Machine& machine, std::vector<int16_t>& out) { TakeSidSamples(machine.sid, machine.cpu.cycles, out); }

void StartAt(Machine& machine, uint16_t start) {
  Cpu& cpu = machine.cpu;
  cpu.s = 0xFF;
  PushWord(cpu, static_cast<uint16_t>(kBasicReady - 1));  // as SYS's JSR does; RTS adds one
  cpu.pc = start;
}

}  // namespace c64
