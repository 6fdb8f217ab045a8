// The trace: a ring of the last steps the machine took, kept on every run because it costs a
// store a step, so that a fault can always say how the program got there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "c64/cpu/cpu.h"
#include "c64/debug/disassembly.h"
#include "c64/debug/labels.h"

namespace c64 {

/// What a step of the trace was.
enum class TraceKind : uint8_t {
  kInstruction,  ///< the CPU ran the instruction at `pc`
  kSystem,       ///< the kit's system ran its stand-in for the ROM's routine at `pc`
  kInterrupt,    ///< an interrupt was taken before the instruction at `pc`
};

/// A step's registers and bytes, kept when the ring is asked to keep them.
struct TraceRegisters {
  uint8_t a = 0, x = 0, y = 0, s = 0, p = 0;  ///< as the step found them
  InstructionBytes bytes{};                   ///< the instruction's bytes
};

/// One step read back from the ring.
struct TraceEntry {
  uint64_t cycles = 0;  ///< the cycle count when it began (modulo 2^46: two years of C64 time)
  uint16_t pc = 0;
  TraceKind kind = TraceKind::kInstruction;
  std::optional<TraceRegisters> registers;  ///< when the ring kept them
};

/// The last steps, oldest overwritten first. Every run keeps the last 16 steps' PCs, kinds
/// and cycle counts, one word a step in the machine itself (a single store); a ring asked
/// for more, or for the registers (c64run's --trace), keeps those in `wide` too, at the
/// cost of a few stores more.
struct TraceRing {
  static constexpr size_t kAlwaysKept = 16;
  std::array<uint64_t, kAlwaysKept> last{};  ///< cycles << 18 | kind << 16 | PC
  uint64_t recorded = 0;                     ///< steps recorded since the start
  struct Wide {
    uint64_t stamp;
    TraceRegisters registers;
  };
  std::vector<Wide> wide;  ///< empty, or a power of two long
};

/// Makes the ring keep at least `steps` steps with their registers (a power of two, at
/// least 16; only the last 16 PCs when `steps` is 0), forgetting what it held.
void KeepSteps(TraceRing& ring, size_t steps);

/// Records step `n` in the ring's wide part, with its registers.
void RecordWide(TraceRing& ring, uint64_t n, uint64_t stamp, const Cpu& cpu);

/// The word a step is kept in.
inline uint64_t TraceStamp(const Cpu& cpu, TraceKind kind) {
  return cpu.cycles << 18 | uint64_t{static_cast<uint8_t>(kind)} << 16 | cpu.pc;
}

/// Writes steps into a ring for as long as it lives, keeping the ring's position in the
/// writer (in registers, while a run lasts) and putting it back at the end.
class TraceWriter {
 public:
  explicit TraceWriter(TraceRing& ring) : ring_(ring), next_(ring.recorded), wide_(!ring.wide.empty()) {}
  ~TraceWriter() { ring_.recorded = next_; }
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  /// Records the step the CPU is about to take. Always inlined: the run loop is large
  /// enough that the compiler would otherwise call it, at several times its cost.
  [[gnu::always_inline]] void Record(const Cpu& cpu, TraceKind kind) {
    const uint64_t n = next_++;
    const uint64_t stamp = TraceStamp(cpu, kind);
    ring_.last[n % TraceRing::kAlwaysKept] = stamp;
    if (wide_) [[unlikely]] RecordWide(ring_, n, stamp, cpu);
  }

 private:
  TraceRing& ring_;
  uint64_t next_;
  bool wide_;
};

/// The last `count` steps (fewer when fewer were kept), oldest first.
std::vector<TraceEntry> LastSteps(const TraceRing& ring, size_t count);

/// The registers as the trace and the break report write them: "A=00 X=01 Y=02 S=FB P=nv-bdIzc"
/// (a flag in capitals when set).
std::string RegistersText(uint8_t a, uint8_t x, uint8_t y, uint8_t s, uint8_t p);

/// One step as a line of the trace: the cycle, the address and its label, the bytes, the
/// instruction with its addresses named and, when the ring kept them, the registers it
/// found; a system routine or an interrupt in words. Without kept bytes the instruction is
/// read from `memory` as the run left it.
std::string DescribeStep(const TraceEntry& entry, const Memory& memory, const Labels& labels);

}  // namespace c64
