// Files through the Win32 calls, which know no text mode: every file is
// binary (a program file must never gain a CR before its LF bytes). Only the
// two standard files are text, as the console and a redirected output are on
// Windows: each LF written to them goes out as CR LF.
#include "keldra/base/files.h"

#include <windows.h>

namespace keldra {
namespace {

constexpr size_t kTextSlice = 512;

HANDLE Native(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

FileHandle Handle(HANDLE native) {
  return native == INVALID_HANDLE_VALUE || native == nullptr ? kNoFile : reinterpret_cast<FileHandle>(native);
}

bool IsText(FileHandle file) { return file == StandardOutputFile() || file == StandardErrorFile(); }

bool WriteBytes(FileHandle file, const uint8_t* bytes, size_t n) {
  while (n > 0) {
    DWORD slice = n > 0x40000000 ? 0x40000000 : static_cast<DWORD>(n);
    DWORD written = 0;
    if (!WriteFile(Native(file), bytes, slice, &written, nullptr) || written == 0) return false;
    bytes += written;
    n -= written;
  }
  return true;
}

// LF as CR LF, a slice at a time through a buffer on the stack (the Ctrl-C
// handler writes this way too).
bool WriteText(FileHandle file, const uint8_t* bytes, size_t n) {
  uint8_t slice[2 * kTextSlice];
  while (n > 0) {
    size_t used = 0;
    size_t taken = 0;
    for (; taken < n && taken < kTextSlice; ++taken) {
      if (bytes[taken] == '\n') slice[used++] = '\r';
      slice[used++] = bytes[taken];
    }
    if (!WriteBytes(file, slice, used)) return false;
    bytes += taken;
    n -= taken;
  }
  return true;
}

}  // namespace

FileHandle OpenFileForReading(const char* path) {
  // A directory can't be opened this way (it needs backup semantics), as it should not be.
  return Handle(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

FileIdentity IdentifyFile(FileHandle file) {
  FileIdentity identity;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(Native(file), &info)) return identity;
  identity.device = info.dwVolumeSerialNumber;
  identity.file = uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
  identity.known = true;
  return identity;
}

size_t ReadFromFile(FileHandle file, uint8_t* into, size_t room) {
  DWORD slice = room > 0x40000000 ? 0x40000000 : static_cast<DWORD>(room);
  DWORD got = 0;
  if (!ReadFile(Native(file), into, slice, &got, nullptr)) return 0;
  return got;
}

FileHandle OpenFileForWriting(const char* path) {
  return Handle(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

FileHandle StandardOutputFile() { return Handle(GetStdHandle(STD_OUTPUT_HANDLE)); }

FileHandle StandardErrorFile() { return Handle(GetStdHandle(STD_ERROR_HANDLE)); }

void ReserveFileSpace(FileHandle, uint64_t) {}

bool WriteToFile(FileHandle file, const uint8_t* bytes, size_t n) {
  if (file == kNoFile) return false;
  return IsText(file) ? WriteText(file, bytes, n) : WriteBytes(file, bytes, n);
}

bool CutFileHere(FileHandle file) {
  if (GetFileType(Native(file)) != FILE_TYPE_DISK) return true;
  return SetEndOfFile(Native(file)) != 0;
}

bool CloseFile(FileHandle file) { return CloseHandle(Native(file)) != 0; }

// Windows' rename refuses an existing file: MoveFileEx must be asked to replace it.
bool RenameFileOver(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void RemoveFile(const char* path) { DeleteFileA(path); }

}  // namespace keldra
