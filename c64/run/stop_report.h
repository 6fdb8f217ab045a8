// What c64run prints about the machine where a run stopped: the steps that led there, the
// registers, the beam, and the instructions that come next, every address named by labels.
#pragma once

#include <string>

#include "c64/debug/labels.h"
#include "c64/machine/machine.h"
#include "c64/system/run.h"

namespace c64 {

/// How many instructions the report of a break point disassembles from PC on.
inline constexpr int kNextInstructions = 5;

/// How many steps a fault shows when --trace asks for none.
inline constexpr size_t kFaultSteps = 16;

/// Whether the stop is a fault: BRK, an undefined opcode, a KERNAL routine not emulated.
bool IsFault(const C64Stop& stop);

/// The last `count` steps of the machine's trace under a heading, oldest first, one line
/// each; empty when the trace holds none.
std::string TraceReport(const Machine& machine, size_t count, const Labels& labels);

/// The registers, the cycle count and the beam's raster line, on one line under c64run's
/// name: "c64run: at the stop A=00 X=00 Y=00 S=FB P=nv-bdIzc, cycle 5292, raster line 84 (its cycle 0)".
std::string RegistersReport(const Machine& machine);

/// The next `count` instructions from PC under a heading, one line each: address, label,
/// bytes, instruction.
std::string NextInstructionsReport(const Machine& machine, int count, const Labels& labels);

}  // namespace c64
