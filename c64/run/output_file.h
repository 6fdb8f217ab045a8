// c64run's files (pictures, videos, frames as text), written whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace c64 {

/// Writes `bytes` beside `path` and renames the new file over it when complete, so that a
/// failed write leaves an earlier file as it was. False with "cannot write PATH: why" in
/// `error` on failure.
bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace c64
