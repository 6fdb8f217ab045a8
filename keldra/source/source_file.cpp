// Reading a source file in chunks: the DOS rules applied as each one arrives.
#include "keldra/source/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "keldra/source/file_lookup.h"

namespace keldra {
namespace {

constexpr uint8_t kCtrlZ = 0x1A;

// Drops each CR that stands before an LF, in place; returns the new length.
size_t DropCarriageReturns(uint8_t* text, size_t length) {
  uint8_t* cr = static_cast<uint8_t*>(memchr(text, '\r', length));
  if (cr == nullptr) return length;
  uint8_t* out = cr;
  for (const uint8_t* in = cr; in < text + length; ++in) {
    if (*in == '\r' && in + 1 < text + length && in[1] == '\n') continue;
    *out++ = *in;
  }
  return static_cast<size_t>(out - text);
}

void EndText(SourceFile& file) {
  file.ended = true;
  if (file.handle >= 0) close(file.handle);
  file.handle = -1;
}

// The next bytes of the file after `start` bytes already in the chunk; 0 at
// the end of the file and after a read error, which ends the text there.
size_t ReadMore(SourceFile& file, size_t start) {
  for (;;) {
    ssize_t got = read(file.handle, file.chunk.get() + start, kSourceChunk - start);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return 0;
  }
}

// One chunk of text: the Ctrl-Z rule first, then the CR rule. A CR that ends
// the read waits for the next one, which shows whether an LF follows it.
size_t NextChunk(SourceFile& file) {
  size_t start = file.carriedReturn ? 1 : 0;
  if (file.carriedReturn) file.chunk[0] = '\r';
  file.carriedReturn = false;
  size_t got = ReadMore(file, start);
  if (got == 0) EndText(file);
  size_t length = start + got;
  if (const void* ctrlZ = memchr(file.chunk.get() + start, kCtrlZ, got)) {
    length = static_cast<size_t>(static_cast<const uint8_t*>(ctrlZ) - file.chunk.get());
    EndText(file);
  }
  if (!file.ended && file.chunk[length - 1] == '\r') {
    file.carriedReturn = true;
    --length;
  }
  return DropCarriageReturns(file.chunk.get(), length);
}

}  // namespace

SourceFile::~SourceFile() {
  if (handle >= 0) close(handle);
}

bool OpenSourceFile(SourceFile& file, const char* name) {
  std::string path = ResolveInputPath(name);
  int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) return false;
  struct stat info;
  if (fstat(handle, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(handle);
    return false;
  }
  file.handle = handle;
  file.chunk.reset(new uint8_t[kSourceChunk]);
  return true;
}

bool RefillSourceFile(SourceFile& file) {
  while (!file.ended) {
    file.size = NextChunk(file);
    file.next = 0;
    if (file.size > 0) return true;
  }
  return false;
}

}  // namespace keldra
