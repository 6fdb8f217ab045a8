// Case-blind lookup of a file in the current directory, as DOS finds its files.
#include "voskar/files/dos_names.h"

#include <cctype>
#include <filesystem>

namespace voskar {

namespace {

bool SameNameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string FindFileNoCase(const std::string& name) {
  std::error_code error;
  if (std::filesystem::exists(name, error)) return name;
  std::filesystem::directory_iterator entry(".", error), end;
  for (; !error && entry != end; entry.increment(error)) {
    const std::string found = entry->path().filename().string();
    if (SameNameNoCase(found, name)) return found;
  }
  return name;
}

}  // namespace voskar
