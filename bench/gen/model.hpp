// The generator's own assembly of a program: the bytes every assembler must produce.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bench/gen/program.hpp"

namespace gen {

/// Address of a target; the target's label must be defined.
uint16_t TargetAddress(const Program& program, const Target& target);

/// The 16-bit value before selection: target address (if any) plus addend, wrapping.
uint16_t RawValue(const Program& program, const Value& value);

/// The .PRG bytes (load address, then the image); false with a message when a near
/// distance is out of range or a label was never defined, which is a generator fault.
bool BuildPrg(const Program& program, std::vector<uint8_t>& prg, std::string& error);

}  // namespace gen
