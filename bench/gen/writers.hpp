// Rendering a program as source text: KELDRA's, and each peer assembler's.
#pragma once
#include <string>

#include "bench/gen/program.hpp"

namespace gen {

/// The peer assemblers the program is also written for.
enum class Peer : uint8_t { Tass64, Acme, Ca65 };

/// KELDRA's source: LAYOUT, VARS, declarations and the blocks in their source order.
std::string WriteKeldra(const Program& program);

/// The same program in a peer's syntax, blocks in address order.
std::string WritePeer(const Program& program, Peer peer);

/// ld65's linker configuration for the ca65 source: a two-byte load address, then the image.
std::string WriteLinkerConfig(const Program& program);

}  // namespace gen
