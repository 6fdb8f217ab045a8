// Windows finds file names without regard to case and takes '\', '/' and
// drive letters itself: a name is opened as it is given.
#include "keldra/base/file_lookup.h"

#include <windows.h>

namespace keldra {

std::string ResolveInputPath(const char* name) { return name; }

std::string ResolveOutputPath(const char* name) { return name; }

bool CanOpenForReading(const char* name) {
  DWORD attributes = GetFileAttributesA(name);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace keldra
