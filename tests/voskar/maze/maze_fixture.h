// Shared fixture of the maze model tests: initial settings, batch console.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "voskar/maze/console_hooks.h"
#include "voskar/maze/settings.h"

namespace voskar_test {

/// Every test starts from the initial settings and the batch console.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    voskar::ResetSettings();
    voskar::console = voskar::BatchConsole();
  }
  void TearDown() override {
    voskar::ResetSettings();
    voskar::console = voskar::BatchConsole();
  }
};

/// A console that records what the model prints and asks for.
struct ConsoleRecord {
  std::string text;
  int gotoCalls = 0, lastColumn = 0, lastRow = 0;
  int tones = 0, lastHertz = 0, lastMillis = 0;
  int keyWaits = 0, clears = 0;
  /// The notes, each with the length the text had when it came.
  std::vector<std::pair<size_t, std::string>> notes;
  /// The tone (1 for the first) during which the user asks to end the program; 0: none.
  int endAtTone = 0;
};

/// The record filled by RecordingConsole's hooks.
ConsoleRecord& Recorded();

/// Hooks that fill Recorded(); the record is cleared when they are made.
voskar::ConsoleHooks RecordingConsole();

}  // namespace voskar_test
