// The end of a window that another program destroyed: one line, not Xlib's report.
#pragma once

namespace platform {

/// When the window runs on X11: an X error or a lost connection to the X server from now on
/// prints "\nGraphics error: the window was closed by another program\n" on stdout and ends
/// the program with status 1. Does nothing on other displays.
void EndOnX11Errors();

}  // namespace platform
