// The end of a window that another program destroyed: the program's own words, not Xlib's report.
#pragma once

#include "platform/devices/window.h"

namespace platform {

/// When the window runs on X11: an X error or a lost connection to the X server from now on
/// calls `lost` (when given) and ends the program with status 1. A lost connection is the
/// display gone when its X server no longer answers, else the work of another program (which
/// killed the connection). Called before SDL starts its video: SDL puts back the handlers it
/// found when it shuts its video down, so these hold until its connections are closed. Does
/// nothing where there is no libX11.
void EndOnX11Errors(void (*lost)(WindowLoss why));

/// The window is being closed: from now on an X error is passed over. SDL wakes its own event
/// wait by a message to the window on a second connection, and a busy server may take that
/// message after the window is gone; the error comes back as SDL closes that connection.
void PassOverX11Errors();

}  // namespace platform
