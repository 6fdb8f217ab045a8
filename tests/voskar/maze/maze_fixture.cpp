// Recording console hooks for the VOSKAR model tests.
#include "maze_fixture.h"

namespace voskar_test {

ConsoleRecord& Recorded() {
  static ConsoleRecord record;
  return record;
}

voskar::ConsoleHooks RecordingConsole() {
  Recorded() = ConsoleRecord{};
  return {
      [](int16_t column, int16_t row) {
        ++Recorded().gotoCalls;
        Recorded().lastColumn = column;
        Recorded().lastRow = row;
      },
      [](const char* text) { Recorded().text += text; },
      [] { ++Recorded().keyWaits; },
      [](int16_t hertz, int16_t millis) {
        ++Recorded().tones;
        Recorded().lastHertz = hertz;
        Recorded().lastMillis = millis;
        return Recorded().tones != Recorded().endAtTone;
      },
      [] { ++Recorded().clears; },
      [](const char* text) { Recorded().notes.emplace_back(Recorded().text.size(), text); },
  };
}

}  // namespace voskar_test
