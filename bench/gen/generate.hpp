// Building a whole program from a seed and a size.
#pragma once
#include <cstdint>
#include <string>

#include "bench/gen/program.hpp"

namespace gen {

/// Highest first-address-after-the-image the generator allows (the C64's I/O and ROM
/// are not its concern; the limit keeps every address and sum inside 16 bits).
inline constexpr uint16_t kImageLimit = 0xFF00;

/// A random program of about `size` instructions; false with a message if it can't fit.
bool GenerateProgram(uint64_t seed, int size, Program& program, std::string& error);

/// The stress source: 20,000 branches to numeric addresses and 10,000 references to one
/// label, in one block.
void GenerateStress(uint64_t seed, Program& program);

/// A stress shape of about 60 KB: "nearrefs" (GenerateStress), "labels" (20,000 distinct
/// labels, each used by a JMP), "table" (a DATA table of 60,000 byte items) or "blocks"
/// (2,000 blocks listed in LAYOUT, each calling the next); false for another name.
bool GenerateShape(const std::string& shape, uint64_t seed, Program& program);

}  // namespace gen
