// Memory straight from the system, in whole pages, for the buffers and
// chunks a run keeps to its end.
#pragma once
#include <cstddef>

namespace keldra {

/// `bytes` of fresh zero-filled memory, or nullptr when the system has none.
/// The pages cost nothing until they are first touched.
void* MapPages(size_t bytes);

/// `bytes` (a power of two) of zero-filled memory at a `bytes` boundary,
/// offered to the system for huge pages; nullptr when it has none.
void* MapAlignedPages(size_t bytes);

/// Gives back memory from MapPages or MapAlignedPages of that size.
void UnmapPages(void* start, size_t bytes);

}  // namespace keldra
