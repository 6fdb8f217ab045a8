// The harness's own interrupt code in place of the C64's system ROM, written for the kit.
//
// The entry, the service and the ends act at the addresses where programs expect the
// KERNAL's (a program's own handler in $0314 usually finishes with JMP $EA31 or JMP $EA81),
// and do to RAM, the stack and the chips what the C64's do, as far as programs can see: the
// registers saved and restored on the stack, the jiffy clock at $A0-$A2, the keyboard
// buffer at $0277 with its count at $C6, the key held in the keyboard matrix that $DC00 and
// $DC01 show and its matrix code at $CB, CIA 1's interrupt acknowledged. The cursor blink
// and the cassette motor, which programs running from SYS do not see, are left out.
#include "c64/system/service.h"

#include <algorithm>
#include <optional>

#include "c64/chips/keyboard.h"

namespace c64 {
namespace {

constexpr uint16_t kIrqVector = 0x0314;
constexpr uint16_t kBrkVector = 0x0316;
constexpr uint16_t kCurrentKey = 0x00CB;  // matrix code of the key down, kNoKey for none
constexpr uint16_t kLastKey = 0x00C5;     // the same at the scan before
constexpr uint16_t kShiftFlags = 0x028D;  // bit 0: SHIFT, 1: C=, 2: CTRL
constexpr uint16_t kRepeatFlags = 0x028A;  // bit 7: every key repeats, bit 6: none does
constexpr uint16_t kRepeatCount = 0x028B;  // scans between repeats
constexpr uint16_t kRepeatDelay = 0x028C;  // scans before the first repeat
constexpr uint8_t kScansBeforeRepeat = 16;
constexpr uint8_t kScansBetweenRepeats = 4;
constexpr uint32_t kJiffiesPerDay = 0x4F1A01;
constexpr int kKeyBufferCapacity = 10;
constexpr uint64_t kEntryCycles = 29;   // PHA TXA PHA TYA PHA TSX LDA $0104,X AND BEQ JMP ()
constexpr uint64_t kReturnCycles = 22;  // PLA TAY PLA TAX PLA RTI

}  // namespace

void CountJiffy(Memory& m) {
  uint32_t clock = static_cast<uint32_t>(m[kJiffyClock] << 16 | m[kJiffyClock + 1] << 8 | m[kJiffyClock + 2]) + 1;
  if (clock >= kJiffiesPerDay) clock = 0;
  m[kJiffyClock] = static_cast<uint8_t>(clock >> 16);
  m[kJiffyClock + 1] = static_cast<uint8_t>(clock >> 8);
  m[kJiffyClock + 2] = static_cast<uint8_t>(clock);
}

void TakeInterrupt(Machine& machine) {
  Cpu& cpu = machine.cpu;
  const bool kernal = (cpu.memory[0x0001] & 0x02) != 0;
  EnterInterrupt(cpu, kernal ? kIrqEntry : ReadWord(cpu.memory, 0xFFFE));
}

bool InterruptCanCome(const Machine& machine) {
  if (machine.cpu.p & kInterruptDisable) return false;
  const C64Io& io = machine.io;
  const bool raster = (io.vic.enabled & 0x01) && io.vic.nextMatch != UINT64_MAX;
  const bool timer = (io.cia.mask & 0x01) && io.cia.running;
  return raster || timer || IrqAsserted(io);
}

void IrqEntry(Machine& machine) {
  Cpu& cpu = machine.cpu;
  Push(cpu, cpu.a);
  Push(cpu, cpu.x);
  Push(cpu, cpu.y);
  const uint8_t stackedP = cpu.memory[0x0100 | static_cast<uint8_t>(cpu.s + 4)];
  cpu.pc = ReadWord(cpu.memory, (stackedP & kBreak) ? kBrkVector : kIrqVector);
  cpu.cycles += kEntryCycles;
}

void IrqService(Machine& machine) {
  CountJiffy(machine.cpu.memory);
  ScanKeyboard(machine);
  AdvanceIo(machine.io, machine.cpu.cycles);
  machine.io.cia.flags = 0;  // what reading $DC0D does
  machine.cpu.cycles += kServiceCycles - kReturnCycles;
  IrqReturn(machine);
}

void IrqReturn(Machine& machine) {
  Cpu& cpu = machine.cpu;
  cpu.y = Pull(cpu);
  cpu.x = Pull(cpu);
  cpu.a = Pull(cpu);
  cpu.p = static_cast<uint8_t>((Pull(cpu) & ~kBreak) | kUnused);
  cpu.pc = PullWord(cpu);
  cpu.cycles += kReturnCycles;
}

// Holds the key typing `petscii` down in the matrix (SHIFT too when it takes it), or lets
// every key go; $CB, $C5 and the SHIFT flag follow as the KERNAL keeps them.
void HoldKey(Machine& machine, std::optional<uint8_t> petscii) {
  Memory& m = machine.cpu.memory;
  machine.io.keysDown.fill(0);
  m[kLastKey] = m[kCurrentKey];
  m[kCurrentKey] = kNoKey;
  m[kShiftFlags] = 0;
  const std::optional<MatrixKey> key = petscii ? MatrixKeyOf(*petscii) : std::nullopt;
  if (!key) return;
  HoldMatrixKey(machine.io.keysDown, key->code);
  if (key->shift) HoldMatrixKey(machine.io.keysDown, kLeftShift);
  m[kCurrentKey] = key->code;
  m[kShiftFlags] = key->shift ? 1 : 0;
}

int BufferRoom(const Memory& m) { return std::min<int>(m[kKeyBufferSize], kKeyBufferCapacity) - m[kKeyCount]; }

void PutInBuffer(Memory& m, uint8_t key) {
  m[kKeyBuffer + m[kKeyCount]] = key;
  ++m[kKeyCount];
}

// The keys that repeat when held, as $028A asks: by default the cursor keys, INST/DEL and SPACE.
bool Repeats(const Memory& m, uint8_t code) {
  if (m[kRepeatFlags] & 0x80) return true;
  if (m[kRepeatFlags] & 0x40) return false;
  return code == kDelKey || code == kCursorRightKey || code == kCursorDownKey || code == kSpaceKey;
}

// A key held from the scan before: it types again once the delay and then the count have run
// out, when the buffer is empty.
void RepeatHeldKey(Memory& m, uint8_t code, uint8_t petscii) {
  if (!Repeats(m, code)) return;
  if (m[kRepeatDelay] != 0) {
    --m[kRepeatDelay];
    return;
  }
  if (m[kRepeatCount] != 0 && --m[kRepeatCount] != 0) return;
  m[kRepeatCount] = kScansBetweenRepeats;
  if (m[kKeyCount] == 0 && petscii != 0) PutInBuffer(m, petscii);
}

// The player's keys, read as the KERNAL's scan reads the matrix.
void ScanPlayerKeys(Machine& machine) {
  Memory& m = machine.cpu.memory;
  uint8_t modifiers = 0;
  uint8_t code = kNoKey;
  for (uint8_t at = 0; at < 64; ++at) {
    if (!MatrixKeyHeld(machine.io.playerKeys, at)) continue;
    if (at == kLeftShift || at == kRightShift) modifiers |= kShiftHeld;
    else if (at == kCommodoreKey) modifiers |= kCommodoreHeld;
    else if (at == kControlKey) modifiers |= kControlHeld;
    else code = at;
  }
  m[kShiftFlags] = modifiers;
  m[kCurrentKey] = code;
  if (code == kNoKey) {
    m[kLastKey] = kNoKey;
    return;
  }
  const uint8_t petscii = PetsciiOfKey(code, modifiers);
  if (code == m[kLastKey]) {
    RepeatHeldKey(m, code, petscii);
    return;
  }
  m[kLastKey] = code;
  m[kRepeatDelay] = kScansBeforeRepeat;
  m[kRepeatCount] = kScansBetweenRepeats;
  if (petscii != 0 && BufferRoom(m) > 0) PutInBuffer(m, petscii);
}

void ScanKeyboard(Machine& machine) {
  if (!machine.typedKeys) return;
  if (machine.keyHeld) {
    machine.keyHeld = false;
    HoldKey(machine, std::nullopt);
    return;
  }
  Memory& m = machine.cpu.memory;
  if (machine.nextKey >= machine.keys.size()) {
    if (machine.playerTyping) ScanPlayerKeys(machine);
    return;
  }
  if (BufferRoom(m) <= 0) return;
  const uint8_t key = machine.keys[machine.nextKey++];
  PutInBuffer(m, key);
  machine.keyHeld = true;
  HoldKey(machine, key);
}

uint8_t TakeBufferedKey(Memory& memory) {
  const int count = std::min<int>(memory[kKeyCount], kKeyBufferCapacity);
  if (count == 0) return 0;
  const uint8_t key = memory[kKeyBuffer];
  for (int i = 1; i < count; ++i) memory[kKeyBuffer + i - 1] = memory[kKeyBuffer + i];
  memory[kKeyCount] = static_cast<uint8_t>(count - 1);
  return key;
}

}  // namespace c64
