// Batch console: the model's texts go to stdout, keys, tones and notes are skipped.
#include "voskar/maze/console_hooks.h"

#include <cstdarg>
#include <cstdio>

namespace voskar {

namespace {

void BatchGotoXY(int16_t, int16_t) {}
void BatchPrint(const char* text) { std::fputs(text, stdout); }
void BatchWaitKey() {}
bool BatchTone(int16_t, int16_t) { return true; }
void BatchClearViewport() {}
void BatchNote(const char*) {}

}  // namespace

ConsoleHooks BatchConsole() {
  return {BatchGotoXY, BatchPrint, BatchWaitKey, BatchTone, BatchClearViewport, BatchNote};
}

ConsoleHooks console = {BatchGotoXY, BatchPrint, BatchWaitKey, BatchTone, BatchClearViewport, BatchNote};

void ConsolePrintf(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  console.Print(text);
}

}  // namespace voskar
