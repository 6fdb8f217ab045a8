// Windows finds file names without regard to case and takes '\', '/' and drive
// letters itself: a name is found as typed, then spelled as its folders list it.
#include "keldra/base/file_lookup.h"

#include <windows.h>

#include <cstring>

namespace keldra {
namespace {

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

// One component of a path as its folder lists it, or as typed when the folder
// can't say (the component holds a wildcard, or the folder has a short name for it).
std::string ListedName(const std::string& pathSoFar, const std::string& part) {
  if (part == "." || part == ".." || part.find_first_of("*?") != std::string::npos) return part;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((pathSoFar + part).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return part;
  FindClose(search);
  return _stricmp(found.cFileName, part.c_str()) == 0 ? std::string(found.cFileName) : part;
}

// The name with each folder and the file spelled as on disk; the drive, the
// separators and a network share's \\server\share stay as typed.
std::string SpelledAsOnDisk(const std::string& name) {
  if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1])) return name;
  size_t i = name.size() >= 2 && name[1] == ':' ? 2 : 0;
  std::string out = name.substr(0, i);
  while (i < name.size()) {
    if (IsSeparator(name[i])) {
      out += name[i++];
      continue;
    }
    size_t end = i;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    out += ListedName(out, name.substr(i, end - i));
    i = end;
  }
  return out;
}

}  // namespace

FoundFile FindInputFile(const std::string& name) {
  FoundFile result;
  result.lookedFor = name;
  if (CanOpenForReading(name.c_str())) result.path = SpelledAsOnDisk(name);
  return result;
}

std::string FindOutputFile(const std::string& name) {
  return GetFileAttributesA(name.c_str()) == INVALID_FILE_ATTRIBUTES ? name : SpelledAsOnDisk(name);
}

bool CanOpenForReading(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace keldra
