// Reading a source file in chunks: the DOS rules applied as each one arrives.
#include "keldra/lex/source_file.h"

#include <cstring>

#include "keldra/base/files.h"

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
  if (file.handle != kNoFile) CloseFile(file.handle);
  file.handle = kNoFile;
}

// The next bytes of the file after `start` bytes already in the chunk; 0 at
// the end of the file and after a read error, which ends the text there.
size_t ReadMore(SourceFile& file, size_t start) {
  return ReadFromFile(file.handle, file.chunk.get() + start, kSourceChunk - start);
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
  if (handle != kNoFile) CloseFile(handle);
}

bool OpenSourceFile(SourceFile& file, const char* name) {
  FileHandle handle = OpenFileForReading(name);
  if (handle == kNoFile) return false;
  file.handle = handle;
  file.identity = IdentifyFile(handle);
  file.chunk.reset(new uint8_t[kSourceChunk + kChunkPadding]());  // zeroed: kChunkEnd at 0
  return true;
}

bool RefillSourceFile(SourceFile& file) {
  while (!file.ended) {
    file.size = NextChunk(file);
    file.next = 0;
    file.chunk[file.size] = kChunkEnd;
    if (file.size > 0) return true;
  }
  return false;
}

}  // namespace keldra
