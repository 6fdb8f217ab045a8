// How much memory the assembler has, as the banner and statistics show it.
#pragma once
#include <cstdint>

namespace keldra {

/// The memory the system offers the process now: what it reports available,
/// capped by the process's resource limits; 0 when it tells nothing.
uint64_t AvailableMemory();

/// The memory free for KELDRA when it started: AvailableMemory() at the
/// first call, fixed for the process.
uint64_t InitialFreeMemory();

/// The initial figure less everything KELDRA holds now (BytesInUse), so that
/// the initial figure minus this is exactly the memory used. Never wraps.
uint64_t FreeMemory();

}  // namespace keldra
