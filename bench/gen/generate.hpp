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

/// The stress source: two branches to numeric addresses for each of `references`
/// references to one label (10,000 by default), in one block.
void GenerateStress(uint64_t seed, Program& program);
void GenerateStress(uint64_t seed, int references, Program& program);

/// A stress shape, at its default count (up to about 60 KB) or a smaller one; the count
/// counts what the name says, and the default is given in brackets:
///   nearrefs     references to one label, with two numeric branches each [10,000]
///   labels       distinct labels, each used by a JMP [20,000]
///   hashlabels   the same with names sharing one hash [20,000]
///   hashaliases  ALIASW names sharing one hash, each used by an LDA [10,000]
///   temps        temporary labels, each named by a branch back or ahead [30,000]
///   table        rows of eight one-byte DATA items [7,500]
///   blocks       blocks listed in LAYOUT, each calling the next [2,000]
///   tinyblocks   blocks of one byte [16,000]
///   layout       blocks each at an address of its own in LAYOUT [10,000]
/// False for another name or a count outside 1 to the default.
bool GenerateShape(const std::string& shape, uint64_t seed, Program& program);
bool GenerateShape(const std::string& shape, uint64_t seed, int count, Program& program);

/// The default count of a shape; 0 for an unknown name.
int ShapeCount(const std::string& shape);

}  // namespace gen
