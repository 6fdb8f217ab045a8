// How much memory the assembler still has, as the banner and statistics show it.
#pragma once
#include <cstdint>

namespace keldra {

/// Bytes still available to the assembler. The first call fixes the figure
/// the process starts with (available memory, capped by its resource
/// limits); later calls subtract what the assembler's heap has grown by
/// since, so that start minus now is exactly the memory used. Never wraps.
uint64_t FreeMemory();

}  // namespace keldra
