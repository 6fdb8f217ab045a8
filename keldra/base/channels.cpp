// The two output channels and the flush-the-other-first rule.
//
// Each channel is a buffer of its own in front of its file descriptor, not a
// stdio stream: Ctrl-C must be able to flush standard output from a signal
// handler, where stdio may not be used. The handler only reads the buffers
// and calls write().
#include "keldra/base/channels.h"

#include <atomic>
#include <cstdint>
#include <cstring>

#include "keldra/base/files.h"
#include "keldra/base/interrupt.h"

namespace keldra {
namespace {

constexpr size_t kBufferSize = 1 << 14;

struct Buffer {
  FileHandle (*file)();
  char bytes[kBufferSize];
  std::atomic<size_t> used{0};  ///< bytes waiting; published after they are copied in
};

Buffer buffers[2] = {{StandardOutputFile, {}, {0}}, {StandardErrorFile, {}, {0}}};

Buffer& BufferOf(Channel channel) { return buffers[channel == Channel::Stdout ? 0 : 1]; }

Channel Other(Channel channel) { return channel == Channel::Stdout ? Channel::Console : Channel::Stdout; }

// All n bytes to the channel's file, as far as it takes them (a channel
// nobody reads any more loses them); async-signal-safe.
void WriteFully(const Buffer& buffer, const char* bytes, size_t n) {
  WriteToFile(buffer.file(), reinterpret_cast<const uint8_t*>(bytes), n);
}

}  // namespace

void InitChannels() {
  for (Buffer& buffer : buffers) buffer.used.store(0);
}

void Write(Channel channel, const char* text, size_t n) {
  if (BufferOf(Other(channel)).used.load() > 0) Flush(Other(channel));
  Buffer& buffer = BufferOf(channel);
  size_t used = buffer.used.load();
  if (used + n > kBufferSize) {
    Flush(channel);
    used = 0;
  }
  if (n > kBufferSize) {
    WriteFully(buffer, text, n);  // nothing is buffered, so nothing can go out twice
    return;
  }
  memcpy(buffer.bytes + used, text, n);
  buffer.used.store(used + n);
}

void Write(Channel channel, const char* text) { Write(channel, text, strlen(text)); }

void Flush(Channel channel) {
  Buffer& buffer = BufferOf(channel);
  if (buffer.used.load() == 0) return;
  InterruptsHeld held;  // the Ctrl-C handler must not write these bytes a second time
  WriteFully(buffer, buffer.bytes, buffer.used.load());
  buffer.used.store(0);
}

void WritePendingOutput() {
  // At most one channel holds bytes (a write flushes the other first); the
  // order keeps standard output before the console all the same.
  for (Buffer& buffer : buffers) WriteFully(buffer, buffer.bytes, buffer.used.load());
}

}  // namespace keldra
