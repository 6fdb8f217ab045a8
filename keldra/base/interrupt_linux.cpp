// Ctrl-C ends the run from a signal handler that uses nothing but write()
// (the channels keep their buffers where the handler can reach them); writes
// that fail come back as failed writes, not as signals.
#include "keldra/base/interrupt.h"

#include <signal.h>
#include <unistd.h>

#include "keldra/base/channels.h"

namespace keldra {
namespace {

void OnInterrupt(int) {
  static const char kText[] = "\n[CTRL-C Pressed]\n";
  WritePendingOutput();
  ssize_t ignored = write(STDERR_FILENO, kText, sizeof kText - 1);
  (void)ignored;
  _exit(0);
}

}  // namespace

void InstallInterruptHandler() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

InterruptsHeld::InterruptsHeld() {
  sigset_t interrupt, previous;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_BLOCK, &interrupt, &previous);
  released_ = sigismember(&previous, SIGINT) == 0;
}

InterruptsHeld::~InterruptsHeld() {
  if (!released_) return;
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
}

void KeepRunningWhenWritesFail() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

}  // namespace keldra
