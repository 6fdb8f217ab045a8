// keldra-ctrl-c-probe: KELDRA's Ctrl-C handling on Windows, driven from outside.
//
//   keldra-ctrl-c-probe FILE
//
// Installs the handler, starts replacing FILE as a program file is replaced (the new bytes
// written to a file of their own beside it), leaves "held" unflushed on the console channel,
// and waits 20 seconds for Ctrl-C (under wine: SIGINT, which wine hands to the console's
// control handlers). The handler must end the process with status 0 and the console text
// "held\n[CTRL-C Pressed]\n" in CR LF lines, and leave FILE as it was, with no new file beside
// it; "never" and status 3 mean it did not come or did not end the run.
#include <windows.h>

#include "keldra/base/channels.h"
#include "keldra/base/interrupt.h"
#include "keldra/base/replace_file.h"

int main(int argc, char** argv) {
  using namespace keldra;
  if (argc != 2) return 2;
  InitChannels();
  InstallInterruptHandler();
  ReplacementFile file;
  if (!StartReplacement(argv[1], file)) return 4;
  static const uint8_t kNew[] = "new program";
  WriteToFile(file.handle, kNew, sizeof kNew - 1);
  Write(Channel::Console, "held");
  Sleep(20000);
  Write(Channel::Console, "never\n");
  Flush(Channel::Console);
  FinishReplacement(file);
  return 3;
}
