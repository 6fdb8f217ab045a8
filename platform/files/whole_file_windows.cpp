// The new file made beside the final one and put in place with MoveFileEx (Windows' rename
// would refuse an existing file): a reader, a second run or Ctrl-C sees the old file or the new
// one, never a mixture. The console's control handler, on a thread of its own, removes the new
// files being written (they may be deleted while open) and lets the program end as it would
// have; a lock keeps it from running while a new file is made or put in place.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/files/whole_file_system.h"

namespace platform::whole_file {
namespace {

constexpr int kNameTries = 100;
constexpr size_t kLongestBase = 200;  // room for the dot and suffix in a 255-character name

struct Guard {
  CRITICAL_SECTION lock;
  std::vector<std::string> newFiles;
  Guard() { InitializeCriticalSection(&lock); }
};

Guard& TheGuard() {
  static Guard guard;
  return guard;
}

// Holds the control handler back while it lives.
class Held {
 public:
  Held() { EnterCriticalSection(&TheGuard().lock); }
  ~Held() { LeaveCriticalSection(&TheGuard().lock); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
};

// Ctrl-C, Ctrl-Break, the console closed: the new files go, then the next handler (the
// system's, which ends the program) decides. The lock stays taken: the program's thread,
// ending, must not put a file in place any more.
BOOL WINAPI OnControl(DWORD) {
  EnterCriticalSection(&TheGuard().lock);
  for (const std::string& path : TheGuard().newFiles) DeleteFileA(path.c_str());
  TheGuard().newFiles.clear();
  return FALSE;
}

void InstallHandler() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  TheGuard();
  SetConsoleCtrlHandler(OnControl, TRUE);
}

void Forget(const std::string& path) {
  std::vector<std::string>& files = TheGuard().newFiles;
  for (size_t i = 0; i < files.size(); ++i) {
    if (files[i] == path) {
      files.erase(files.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

std::string FolderPart(const std::string& path) {
  const size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION: return EACCES;
    case ERROR_DISK_FULL: return ENOSPC;
    default: return EIO;
  }
}

// ".table.dat-" and eight hex digits, made new: an existing name is tried again.
HANDLE CreateNewFile(const std::string& stem, std::string& name) {
  const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    char suffix[9];
    DWORD value = seed + static_cast<DWORD>(attempt) * 2654435761u;
    for (int i = 7; i >= 0; --i, value >>= 4) suffix[i] = "0123456789ABCDEF"[value & 15];
    suffix[8] = '\0';
    name = stem + suffix;
    HANDLE handle = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return handle;
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

// A device name (NUL, CON, a COM port) is written in place, as any file that is not on a disk.
bool IsDevice(const std::string& path) {
  HANDLE handle = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool device = GetFileType(handle) != FILE_TYPE_DISK;
  CloseHandle(handle);
  return device;
}

}  // namespace

void StartFile(WholeFile& file, FileKind kind) {
  InstallHandler();
  file.finalPath = file.path;
  const DWORD attributes = GetFileAttributesA(file.path.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    file.openError = EISDIR;
    return;
  }
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    file.openError = EACCES;
    return;
  }
  const bool text = kind == FileKind::kText;
  if (IsDevice(file.path)) {
    file.out = std::fopen(file.path.c_str(), text ? "w" : "wb");
    if (file.out == nullptr) file.openError = errno;
    return;
  }
  const std::string folder = FolderPart(file.path), base = file.path.substr(folder.size());
  const std::string stem = folder + "." + (base.size() <= kLongestBase ? base : "kit") + "-";
  {
    Held held;
    HANDLE handle = CreateNewFile(stem, file.newPath);
    if (handle == INVALID_HANDLE_VALUE) {
      file.openError = ErrnoOf(GetLastError());
      file.newPath.clear();
      return;
    }
    TheGuard().newFiles.push_back(file.newPath);
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | (text ? _O_TEXT : _O_BINARY));
    if (descriptor < 0) CloseHandle(handle);
    file.out = descriptor < 0 ? nullptr : _fdopen(descriptor, text ? "w" : "wb");
    if (file.out == nullptr && descriptor >= 0) _close(descriptor);
  }
  if (file.out == nullptr) {
    file.openError = EIO;
    RemoveNewFile(file);
  }
}

bool PutInPlace(WholeFile& file) {
  Held held;
  const bool renamed = MoveFileExA(file.newPath.c_str(), file.finalPath.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!renamed) errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
  const int error = errno;
  Forget(file.newPath);
  if (renamed) file.newPath.clear();
  errno = error;
  return renamed;
}

void RemoveNewFile(WholeFile& file) {
  if (file.newPath.empty()) return;
  Held held;
  DeleteFileA(file.newPath.c_str());
  Forget(file.newPath);
  file.newPath.clear();
}

}  // namespace platform::whole_file
