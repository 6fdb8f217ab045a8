// Files through the POSIX calls: no stdio buffering between KELDRA's own
// chunks and the system.
#include "keldra/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace keldra {
namespace {

int Descriptor(FileHandle file) { return static_cast<int>(file); }

}  // namespace

FileHandle OpenFileForReading(const char* path) {
  int handle = open(path, O_RDONLY | O_CLOEXEC);
  if (handle < 0) return kNoFile;
  struct stat info;
  if (fstat(handle, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(handle);
    return kNoFile;
  }
  return handle;
}

FileIdentity IdentifyFile(FileHandle file) {
  FileIdentity identity;
  struct stat info;
  if (fstat(Descriptor(file), &info) != 0) return identity;
  identity.device = static_cast<uint64_t>(info.st_dev);
  identity.file = static_cast<uint64_t>(info.st_ino);
  identity.known = true;
  return identity;
}

size_t ReadFromFile(FileHandle file, uint8_t* into, size_t room) {
  for (;;) {
    ssize_t got = read(Descriptor(file), into, room);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return 0;
  }
}

FileHandle OpenFileForWriting(const char* path) {
  int handle = open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  return handle < 0 ? kNoFile : handle;
}

FileHandle StandardOutputFile() { return STDOUT_FILENO; }

FileHandle StandardErrorFile() { return STDERR_FILENO; }

void ReserveFileSpace(FileHandle file, uint64_t n) {
  // Only a regular file on a filesystem that allocates ahead takes this; any
  // refusal (a device, a full disk, a size limit) shows again at the write.
  if (n > 0) (void)fallocate(static_cast<int>(file), 0, 0, static_cast<off_t>(n));
}

bool WriteToFile(FileHandle file, const uint8_t* bytes, size_t n) {
  while (n > 0) {
    ssize_t written = write(Descriptor(file), bytes, n);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    n -= static_cast<size_t>(written);
  }
  return true;
}

bool CutFileHere(FileHandle file) {
  struct stat info;
  if (fstat(Descriptor(file), &info) != 0 || !S_ISREG(info.st_mode)) return true;
  off_t here = lseek(Descriptor(file), 0, SEEK_CUR);
  return here >= 0 && ftruncate(Descriptor(file), here) == 0;
}

bool CloseFile(FileHandle file) { return close(Descriptor(file)) == 0; }

bool RenameFileOver(const char* from, const char* to) { return std::rename(from, to) == 0; }

void RemoveFile(const char* path) { unlink(path); }

}  // namespace keldra
