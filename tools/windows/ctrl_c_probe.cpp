// keldra-ctrl-c-probe: KELDRA's Ctrl-C handling on Windows, driven from outside.
//
//   keldra-ctrl-c-probe
//
// Installs the handler, leaves "held" unflushed on the console channel and waits 20 seconds
// for Ctrl-C (under wine: SIGINT, which wine hands to the console's control handlers). The
// handler must end the process with status 0 and the console text "held\n[CTRL-C Pressed]\n"
// in CR LF lines; "never" and status 3 mean it did not come or did not end the run.
#include <windows.h>

#include "keldra/base/channels.h"
#include "keldra/base/interrupt.h"

int main() {
  using namespace keldra;
  InitChannels();
  InstallInterruptHandler();
  Write(Channel::Console, "held");
  Sleep(20000);
  Write(Channel::Console, "never\n");
  Flush(Channel::Console);
  return 3;
}
