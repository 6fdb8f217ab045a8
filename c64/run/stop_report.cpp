// The report at the stop, made of the trace ring, the registers and the disassembler.
#include "c64/run/stop_report.h"

#include <cstdio>

#include "c64/chips/io.h"
#include "c64/debug/disassembly.h"
#include "c64/debug/trace.h"

namespace c64 {

bool IsFault(const C64Stop& stop) {
  if (stop.reason == C64StopReason::kUnemulatedKernal) return true;
  return stop.reason == C64StopReason::kCpu &&
         (stop.cpu.reason == StopReason::kBrk || stop.cpu.reason == StopReason::kUndefinedOpcode);
}

std::string TraceReport(const Machine& machine, size_t count, const Labels& labels) {
  const std::vector<TraceEntry> steps = LastSteps(machine.trace, count);
  if (steps.empty()) return "";
  std::string text = "c64run: the last " + std::to_string(steps.size()) + " step" + (steps.size() == 1 ? "" : "s") +
                     ", oldest first (cycle, address, instruction" +
                     (machine.trace.wide.empty() ? "" : ", the registers it found") + "):\n";
  for (const TraceEntry& step : steps) text += DescribeStep(step, machine.cpu.memory, labels) + "\n";
  return text;
}

std::string RegistersReport(const Machine& machine) {
  const Cpu& cpu = machine.cpu;
  char beam[96];
  std::snprintf(beam, sizeof beam, ", cycle %llu, raster line %u (its cycle %llu)\n",
                static_cast<unsigned long long>(cpu.cycles), RasterLine(cpu.cycles),
                static_cast<unsigned long long>(cpu.cycles % kCyclesPerLine));
  return "c64run: at the stop " + RegistersText(cpu.a, cpu.x, cpu.y, cpu.s, cpu.p) + beam;
}

std::string NextInstructionsReport(const Machine& machine, int count, const Labels& labels) {
  std::string text = "c64run: the next instructions:\n";
  uint16_t pc = machine.cpu.pc;
  for (int i = 0; i < count; ++i) {
    const InstructionBytes bytes = BytesAt(machine.cpu.memory, pc);
    text += "  " + ListedAt(pc, labels, InstructionText(bytes, pc, labels)) + "\n";
    pc = static_cast<uint16_t>(pc + DescribeOpcode(bytes[0]).length);
  }
  return text;
}

}  // namespace c64
