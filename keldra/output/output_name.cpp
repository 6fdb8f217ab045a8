// Output names beside the source, made from the source's own file name.
#include "keldra/output/output_name.h"

namespace keldra {
namespace {

bool HasLower(const std::string& text) { return text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos; }
bool HasUpper(const std::string& text) { return text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos; }

std::string LowerCased(std::string text) {
  for (char& ch : text) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
  }
  return text;
}

}  // namespace

std::string OutputName(const std::string& sourceName, const char* extension) {
  // The file's own name starts after the last folder separator (or a drive's ':').
  size_t start = sourceName.find_last_of("/\\:");
  start = start == std::string::npos ? 0 : start + 1;
  size_t dot = sourceName.rfind('.');
  bool hasExtension = dot != std::string::npos && dot > start;
  std::string stem = hasExtension ? sourceName.substr(0, dot) : sourceName;
  std::string writtenIn = hasExtension ? sourceName.substr(dot + 1) : sourceName.substr(start);
  bool lower = HasLower(writtenIn) && !HasUpper(writtenIn);
  return stem + "." + (lower ? LowerCased(extension) : std::string(extension));
}

}  // namespace keldra
