// kit-x11-close WINDOW: asks an X window to close, as a window manager's close button does
// (xdotool can only destroy a window, which is not what a user's close looks like to SDL).
//
// The request is checked with the server before the tool says it was sent: a window that is no
// longer there (the program replaced it, or has ended) is exit status 3, so that the caller can
// look for the program's window again and send the request once more, where Xlib's own handler
// would print the failed request and end the tool.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

unsigned char gError = Success;  // the first error the server reported for our requests

int NoteError(Display*, XErrorEvent* error) {
  if (gError == Success) gError = error->error_code;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kit-x11-close WINDOW-ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "kit-x11-close: cannot open the X display\n");
    return 2;
  }
  XSetErrorHandler(NoteError);
  const Window window = std::strtoul(argv[1], nullptr, 0);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);  // the server's answer to the request, error or not, is in now
  XCloseDisplay(display);
  if (gError == BadWindow) {
    std::fprintf(stderr, "kit-x11-close: no window %s\n", argv[1]);
    return 3;
  }
  if (!sent || gError != Success) {
    std::fprintf(stderr, "kit-x11-close: the close request to %s failed (X error %d)\n", argv[1], gError);
    return 1;
  }
  return 0;
}
