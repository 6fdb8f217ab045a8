// The model's only way out to the user: text, a key, a tone, a cleared viewport.
#pragma once

#include <cstdint>

namespace voskar {

/// What the model needs from a display. The default is the batch behaviour:
/// text to stdout, no cursor, no waiting, silence, no notes. The designer points these
/// at its graphics layer.
struct ConsoleHooks {
  void (*GotoXY)(int16_t column, int16_t row);  ///< text cursor, 1-based
  void (*Print)(const char* text);              ///< text at the cursor
  void (*WaitKey)();                            ///< wait for one key
  bool (*Tone)(int16_t hertz, int16_t millis);  ///< sound the speaker; false when the user
                                                ///< asked to end the program meanwhile
  void (*ClearViewport)();                      ///< clear the graphics viewport
  void (*Note)(const char* text);               ///< a line for the user to see at once
                                                ///< beside the screen (a file that cannot be
                                                ///< written); the batch console has none
};

/// The batch hooks: stdout, no wait, silence.
ConsoleHooks BatchConsole();

/// The hooks in use; replace them to redirect the model's output.
extern ConsoleHooks console;

/// Prints printf-style text through console.Print.
[[gnu::format(printf, 1, 2)]] void ConsolePrintf(const char* format, ...);

}  // namespace voskar
