// Running build/bin/keldra on the manuals' examples.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace docs {

/// What one run of KELDRA gave: its exit status, standard output and console text.
struct Outcome {
  int status = -1;
  std::string out;
  std::string console;
};

/// Runs KELDRA in `dir` with the given arguments (the program name not included).
Outcome RunKeldra(const std::filesystem::path& dir, const std::vector<std::string>& args);

/// A file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Bytes as upper-case hex pairs, each followed by a blank.
std::string Hex(const std::string& bytes);

/// "A9 01 60" (any blanks and line breaks between the pairs) as bytes; false on a bad pair.
bool ParseHex(const std::string& text, std::string& bytes);

}  // namespace docs
