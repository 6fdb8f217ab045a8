// Scratch directories and source files for tests.
#include "tests/keldra/support/source_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace keldra::testing {

ScratchDir::ScratchDir() {
  char pattern[] = "/tmp/keldra-test-XXXXXX";
  path_ = mkdtemp(pattern);
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(path_);
}

void ScratchDir::Write(const std::string& name, const std::string& text) const {
  std::filesystem::create_directories(std::filesystem::path(path_ + "/" + name).parent_path());
  FILE* file = fopen((path_ + "/" + name).c_str(), "wb");
  fwrite(text.data(), 1, text.size(), file);
  fclose(file);
}

std::string ScratchDir::Read(const std::string& name) const {
  std::string text;
  FILE* file = fopen((path_ + "/" + name).c_str(), "rb");
  if (file == nullptr) return text;
  char chunk[4096];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  fclose(file);
  return text;
}

void PushText(SourceState& state, const ScratchDir& dir, const std::string& name, const std::string& text) {
  dir.Write(name, text);
  PushSourceFile(state, AsmString(name.c_str()));
}

}  // namespace keldra::testing
