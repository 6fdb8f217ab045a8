// Addresses and bytes in hex, as the kit's messages, listings and disassembly write them.
#pragma once

#include <cstdint>
#include <string>

namespace c64 {

/// An address as the harness's messages write it: "$0812".
std::string HexWord(uint16_t value);

/// A byte as the harness's messages write it: "$02".
std::string HexByte(uint8_t value);

}  // namespace c64
