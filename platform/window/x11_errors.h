// The end of a window that another program destroyed: the program's own words, not Xlib's report.
#pragma once

#include "platform/window/window.h"

namespace platform {

/// When the window runs on X11: an X error or a lost connection to the X server from now on
/// calls `lost` (when given) and ends the program with status 1. A lost connection is the
/// display gone when its X server no longer answers, else the work of another program (which
/// killed the connection). Does nothing on other displays.
void EndOnX11Errors(void (*lost)(WindowLoss why));

}  // namespace platform
