// The designer's display: graphics start and stop, waiting for keys, the run's final frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "voskar/graphics/panel.h"

namespace voskar {

/// What GraphicsMode opens: the designer's built-in graphics driver.
struct GraphicsDriver {
  bool (*open)(std::string& error);  ///< starts the screen and its keys; false with the reason
  void (*close)();                   ///< shuts them down again
};

/// Chooses the driver for the next GraphicsMode. The default opens no window and has no keys.
void UseGraphicsDriver(const GraphicsDriver& driver);

/// In text mode: opens the driver, resets the 640 x 350 screen and points the model's console
/// at it. When the driver fails, prints "\n\nGraphics error: " with its reason and a line end
/// on stdout and returns false; the caller ends the program with status 1.
bool GraphicsMode();

/// Unless in text mode: closes the driver and gives the model back its batch console.
void TextMode();

/// Shows the screen and waits for one key, read without echo, as the console gives it
/// (graphics::kNoMoreKeys once a key script has run out). The first time no key is left,
/// the screen as it was shown is kept as the run's final frame.
int WaitForKey();

/// The run's final frame (640 x 350 palette indexes): the screen when the keys ran out, else
/// the screen as it stands.
const uint8_t* FinalFrame();

/// The C64 panel's cells at the moment FinalFrame was kept (else as they stand now).
graphics::C64Cells FinalC64Cells();

/// The map panel's picture at scale 1 (graphics::MapPanelPicture) at that moment.
std::vector<uint8_t> FinalMapPanel();

}  // namespace voskar
