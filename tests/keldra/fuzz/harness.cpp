// The in-process harness: a failed run ends by throwing back to
// AssembleOnce (the product code never throws), and the run's record is made
// afresh before the next input.
#include "tests/keldra/fuzz/harness.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/driver/entry.h"

namespace keldra::fuzz {
namespace {

namespace fs = std::filesystem;

struct RunEnded {
  int status;
};

[[noreturn]] void ThrowRunEnded(int status) { throw RunEnded{status}; }


// A library name from the input, made harmless: at most 16 of A-Z, 0-9, "_", ".".
std::string SafeName(const std::string& line) {
  std::string name;
  for (char ch : line) {
    if (name.size() == 16) break;
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.') name += static_cast<char>(std::toupper(ch));
  }
  return name.empty() || name == "FUZZ.ASM" ? "X.LIB" : name;
}

void WriteText(const std::string& name, const std::string& text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
}

}  // namespace

void WriteInputFiles(const std::string& input) {
  for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  const std::string marker = "\n;@@ ";
  size_t end = input.find(marker);
  WriteText("FUZZ.ASM", input.substr(0, end));
  while (end != std::string::npos) {
    size_t nameEnd = input.find('\n', end + 1);
    size_t next = nameEnd == std::string::npos ? std::string::npos : input.find(marker, nameEnd);
    std::string name = SafeName(input.substr(end + marker.size(), nameEnd - end - marker.size()));
    WriteText(name, nameEnd == std::string::npos ? "" : input.substr(nameEnd + 1, next - nameEnd - 1));
    end = next;
  }
}

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void PrepareHarness() {
  // Every input is written as files: in memory where the system offers it.
  std::string pattern = fs::is_directory("/dev/shm") ? "/dev/shm/keldra-fuzz-XXXXXX" : "/tmp/keldra-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
  SetRunEnd(ThrowRunEnded);
  Context();
}

int AssembleOnce(const uint8_t* data, size_t size) {
  WriteInputFiles(std::string(reinterpret_cast<const char*>(data), size));
  char program[] = "keldra", source[] = "fuzz.asm", listing[] = "/D";
  char* argv[] = {program, source, listing, nullptr};
  int status = 0;
  try {
    status = RunKeldra(3, argv);
  } catch (const RunEnded& ended) {
    status = ended.status;
  }
  Flush(Channel::Stdout);
  Flush(Channel::Console);
  Context() = AssemblyContext{};  // everything the run kept goes; the next one starts afresh
  return status;
}

std::string PackCase(const std::string& caseDir) {
  std::string main, libraries;
  if (!fs::is_directory(caseDir)) return main;
  for (const auto& entry : fs::directory_iterator(caseDir)) {
    std::string ext = entry.path().extension().string();
    for (char& ch : ext) ch = static_cast<char>(std::toupper(ch));
    if (ext == ".ASM") main = ReadAll(entry.path());
    if (ext == ".LIB") libraries += "\n;@@ " + entry.path().filename().string() + "\n" + ReadAll(entry.path());
  }
  return main + libraries;
}

}  // namespace keldra::fuzz
