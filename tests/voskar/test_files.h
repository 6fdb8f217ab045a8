// Whole files for VOSKAR's tests: what a run wrote, read back as it is on disk, and the
// files a test prepares, written byte for byte.
#pragma once

#include <filesystem>
#include <string>

namespace voskar_test {

/// The bytes of the file at path; empty when it is missing.
std::string Slurp(const std::filesystem::path& path);

/// Writes text to path as it is (no line-end translation), replacing what was there.
void Write(const std::filesystem::path& path, const std::string& text);

}  // namespace voskar_test
