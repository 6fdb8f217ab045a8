// The bytes of a file the harness reads: a program, a disk image, a label file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace c64 {

/// Appends to `bytes` the first `most` bytes of the file at `path` (all of a shorter file);
/// false with "cannot open PATH" or "cannot read PATH" in `error` when that fails.
bool ReadFileBytes(const std::string& path, size_t most, std::vector<uint8_t>& bytes, std::string& error);

}  // namespace c64
