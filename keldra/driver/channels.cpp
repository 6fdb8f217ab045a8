// The two output channels and the flush-the-other-first rule.
#include "keldra/driver/channels.h"

#include <cstdio>
#include <cstring>

namespace keldra {
namespace {

bool pending[2];  // something written on the channel since its last flush

FILE* FileOf(Channel channel) {
  return channel == Channel::Stdout ? stdout : stderr;
}

int IndexOf(Channel channel) { return channel == Channel::Stdout ? 0 : 1; }

Channel Other(Channel channel) {
  return channel == Channel::Stdout ? Channel::Console : Channel::Stdout;
}

}  // namespace

void InitChannels() {
  // The console is buffered like a terminal would be; the explicit flushes
  // of the run decide when its text appears.
  static char consoleBuffer[4096];
  setvbuf(stderr, consoleBuffer, _IOFBF, sizeof consoleBuffer);
}

void Write(Channel channel, const char* text, size_t n) {
  if (pending[IndexOf(Other(channel))]) Flush(Other(channel));
  fwrite(text, 1, n, FileOf(channel));
  pending[IndexOf(channel)] = true;
}

void Write(Channel channel, const char* text) {
  Write(channel, text, strlen(text));
}

void Flush(Channel channel) {
  fflush(FileOf(channel));
  pending[IndexOf(channel)] = false;
}

}  // namespace keldra
