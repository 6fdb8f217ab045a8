// Whether an X server answers at a display name, without Xlib: for saying why a window could
// not open, or why it ended, in the user's terms (DISPLAY) rather than the video library's.
#pragma once

#include <string>

namespace platform {

/// True when an X server accepts a connection at `display`, a name as DISPLAY spells it:
/// ":N", ":N.S", "unix:N", "HOST:N" (TCP port 6000 + N), perhaps with a "tcp/" or "unix/"
/// before it. Local servers are tried at their socket, abstract and in /tmp/.X11-unix; a
/// server over the network gets at most a second to answer. False for a name of no display.
bool XServerAnswers(const std::string& display);

}  // namespace platform
