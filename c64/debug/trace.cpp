// The trace ring read back oldest first, and its steps as lines of text.
#include "c64/debug/trace.h"

#include <cstdio>

#include "c64/debug/system_names.h"

namespace c64 {
namespace {

// Blanks up to `width`, so that what follows starts in its column.
void PadTo(std::string& line, size_t width) {
  if (line.size() < width) line.append(width - line.size(), ' ');
}

}  // namespace

void KeepSteps(TraceRing& ring, size_t steps) {
  size_t size = steps == 0 ? 0 : TraceRing::kAlwaysKept;
  while (size < steps) size *= 2;
  ring.wide.assign(size, TraceRing::Wide{});
  ring.recorded = 0;
}

void RecordWide(TraceRing& ring, uint64_t n, uint64_t stamp, const Cpu& cpu) {
  ring.wide[n & (ring.wide.size() - 1)] = {stamp, {cpu.a, cpu.x, cpu.y, cpu.s, cpu.p, BytesAt(cpu.memory, cpu.pc)}};
}

std::vector<TraceEntry> LastSteps(const TraceRing& ring, size_t count) {
  const bool wide = !ring.wide.empty();
  const uint64_t size = wide ? ring.wide.size() : TraceRing::kAlwaysKept;
  const uint64_t kept = ring.recorded < size ? ring.recorded : size;
  const uint64_t first = ring.recorded - (count < kept ? count : kept);
  std::vector<TraceEntry> steps;
  for (uint64_t i = first; i < ring.recorded; ++i) {
    const uint64_t stamp = wide ? ring.wide[i % size].stamp : ring.last[i % size];
    TraceEntry entry{stamp >> 18, static_cast<uint16_t>(stamp), static_cast<TraceKind>(stamp >> 16 & 3), {}};
    if (wide) entry.registers = ring.wide[i % size].registers;
    steps.push_back(entry);
  }
  return steps;
}

std::string RegistersText(uint8_t a, uint8_t x, uint8_t y, uint8_t s, uint8_t p) {
  char flags[9] = "nv-bdizc";  // from bit 7 down; bit 5 has no name
  for (int i = 0; i < 8; ++i) {
    if (flags[i] != '-' && (p & 0x80 >> i)) flags[i] = static_cast<char>(flags[i] - 'a' + 'A');
  }
  char text[48];
  std::snprintf(text, sizeof text, "A=%02X X=%02X Y=%02X S=%02X P=%s", a, x, y, s, flags);
  return text;
}

std::string DescribeStep(const TraceEntry& e, const Memory& memory, const Labels& labels) {
  std::string what;
  if (e.kind == TraceKind::kInstruction) {
    const InstructionBytes bytes = e.registers ? e.registers->bytes : BytesAt(memory, e.pc);
    what = InstructionText(bytes, e.pc, labels);
  } else if (e.kind == TraceKind::kSystem) {
    const char* name = SystemRoutineName(e.pc);
    what = std::string("system: ") + (name ? name : "KERNAL jump table");
  } else {
    what = "interrupt";
  }
  char cycle[24];
  std::snprintf(cycle, sizeof cycle, "%12llu  ", static_cast<unsigned long long>(e.cycles));
  std::string line = cycle + ListedAt(e.pc, labels, what);
  if (!e.registers) return line;
  const TraceRegisters& r = *e.registers;
  line += ' ';
  PadTo(line, 81);
  line += RegistersText(r.a, r.x, r.y, r.s, r.p);
  return line;
}

}  // namespace c64
