// Replacement through a new file beside the final one and MoveFileEx, which
// puts it in place in one step (Windows' rename would refuse an existing
// file): a reader, a second run or an interrupt sees the old file or the new
// one, never a mixture. The new file may be deleted while it is open, so the
// Ctrl-C handler can remove it while the run stands still.
#include "keldra/base/replace_file.h"

#include <windows.h>

#include "keldra/base/interrupt.h"

namespace keldra {
namespace {

constexpr int kNameTries = 100;
constexpr size_t kLongestBase = 200;  // room for the dot and suffix in a 255-character name

std::string FolderPart(const std::string& path) {
  size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// ".GAME.PRG-" and eight hex digits, made new: an existing name is tried again.
HANDLE CreateNewFile(const std::string& stem, std::string& name) {
  DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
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

bool StartInPlace(ReplacementFile& file) {
  file.handle = OpenFileForWriting(file.finalPath.c_str());
  return file.handle != kNoFile;
}

// A device name (NUL, CON, a COM port) is written in place, as any file that
// is not on a disk.
bool IsDevice(const std::string& path) {
  HANDLE handle = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool device = GetFileType(handle) != FILE_TYPE_DISK;
  CloseHandle(handle);
  return device;
}

}  // namespace

bool StartReplacement(const char* path, ReplacementFile& file) {
  file = ReplacementFile{};
  file.finalPath = path;
  DWORD attributes = GetFileAttributesA(path);
  bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
  if (IsDevice(file.finalPath)) return StartInPlace(file);
  std::string folder = FolderPart(file.finalPath), base = file.finalPath.substr(folder.size());
  std::string stem = folder + "." + (base.size() <= kLongestBase ? base : "keldra") + "-";
  // No interrupt between the new file's making and its being known to the
  // handler that removes it.
  InterruptsHeld held;
  HANDLE handle = CreateNewFile(stem, file.newPath);
  if (handle == INVALID_HANDLE_VALUE) {
    file.newPath.clear();
    return false;
  }
  file.handle = reinterpret_cast<FileHandle>(handle);
  RemoveOnInterrupt(file.newPath.c_str());
  return true;
}

}  // namespace keldra
