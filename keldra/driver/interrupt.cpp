// Ctrl-C is taken by a thread that waits for the signal, so the flush and
// the message run outside any signal handler.
#include "keldra/driver/interrupt.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

namespace keldra {
namespace {

sigset_t InterruptSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  return signals;
}

void* WaitForInterrupt(void*) {
  sigset_t signals = InterruptSignals();
  int signal = 0;
  while (sigwait(&signals, &signal) != 0) {
  }
  fflush(stdout);
  fputs("\n[CTRL-C Pressed]\n", stderr);
  fflush(stderr);
  _exit(0);
}

}  // namespace

void InstallInterruptHandler() {
  static bool installed = false;  // a process that runs KELDRA often needs one waiter
  if (installed) return;
  installed = true;
  // Blocked in this thread before the waiter starts, so every thread has it
  // blocked and only sigwait receives it.
  sigset_t signals = InterruptSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  pthread_t waiter;
  if (pthread_create(&waiter, nullptr, WaitForInterrupt, nullptr) == 0) {
    pthread_detach(waiter);
    return;
  }
  // Without the thread, a plain handler still ends the run as it should,
  // only without flushing what stdio holds.
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  signal(SIGINT, [](int) {
    static const char kText[] = "\n[CTRL-C Pressed]\n";
    ssize_t ignored = write(STDERR_FILENO, kText, sizeof kText - 1);
    (void)ignored;
    _exit(0);
  });
}

}  // namespace keldra
