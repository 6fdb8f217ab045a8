// The two output channels and the flush-the-other-first rule.
//
// Each channel is a buffer of its own in front of its file descriptor, not a
// stdio stream: Ctrl-C must be able to flush standard output from a signal
// handler, where stdio may not be used. The handler only reads the buffers
// and calls write().
#include "keldra/driver/channels.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace keldra {
namespace {

constexpr size_t kBufferSize = 1 << 14;

struct Buffer {
  int fd;
  char bytes[kBufferSize];
  std::atomic<size_t> used{0};  ///< bytes waiting; published after they are copied in
};

Buffer buffers[2] = {{STDOUT_FILENO, {}, {0}}, {STDERR_FILENO, {}, {0}}};

Buffer& BufferOf(Channel channel) { return buffers[channel == Channel::Stdout ? 0 : 1]; }

Channel Other(Channel channel) { return channel == Channel::Stdout ? Channel::Console : Channel::Stdout; }

// All n bytes to fd, as far as the file takes them; async-signal-safe.
void WriteFully(int fd, const char* bytes, size_t n) {
  while (n > 0) {
    ssize_t written = write(fd, bytes, n);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    n -= static_cast<size_t>(written);
  }
}

// Ctrl-C is held back while a buffer goes out, so that its handler never
// writes the same bytes a second time.
class InterruptsHeld {
 public:
  InterruptsHeld() {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &previous_);
  }
  ~InterruptsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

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
    WriteFully(buffer.fd, text, n);  // nothing is buffered, so nothing can go out twice
    return;
  }
  memcpy(buffer.bytes + used, text, n);
  buffer.used.store(used + n);
}

void Write(Channel channel, const char* text) { Write(channel, text, strlen(text)); }

void Flush(Channel channel) {
  Buffer& buffer = BufferOf(channel);
  if (buffer.used.load() == 0) return;
  InterruptsHeld held;
  WriteFully(buffer.fd, buffer.bytes, buffer.used.load());
  buffer.used.store(0);
}

void WritePendingOutput() {
  // At most one channel holds bytes (a write flushes the other first); the
  // order keeps standard output before the console all the same.
  for (Buffer& buffer : buffers) WriteFully(buffer.fd, buffer.bytes, buffer.used.load());
}

}  // namespace keldra
