// rename() replaces its target on POSIX systems; on Windows MoveFileEx must be asked to.
#include "platform/files/rename_over.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

#ifdef _WIN32
bool RenameOver(const char* from, const char* to) {
  if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
  return false;
}
#else
bool RenameOver(const char* from, const char* to) { return std::rename(from, to) == 0; }
#endif

}  // namespace platform
