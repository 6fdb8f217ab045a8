// Ctrl-C ends the run from a signal handler that uses nothing but unlink() and write()
// (the channels keep their buffers where the handler can reach them); writes
// that fail come back as failed writes, not as signals.
#include "keldra/base/interrupt.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

#include "keldra/base/channels.h"

namespace keldra {
namespace {

// The path RemoveOnInterrupt names, where a signal handler can read it.
constexpr size_t kLongestPath = 4096;
char removeOnInterrupt[kLongestPath + 1];
volatile sig_atomic_t haveFileToRemove = 0;

void RemoveTheFile() {
  if (haveFileToRemove) unlink(removeOnInterrupt);
}

void OnInterrupt(int) {
  static const char kText[] = "\n[CTRL-C Pressed]\n";
  RemoveTheFile();
  WritePendingOutput();
  ssize_t ignored = write(STDERR_FILENO, kText, sizeof kText - 1);
  (void)ignored;
  _exit(0);
}

// SIGTERM, SIGHUP: the file goes, then the signal ends the process as it
// would have without the handler.
void OnTermination(int signal) {
  RemoveTheFile();
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  raise(signal);
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// The three signals InterruptsHeld holds back.
sigset_t Interrupts() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

}  // namespace

void InstallInterruptHandler() {
  Handle(SIGINT, OnInterrupt);
  for (int signal : {SIGTERM, SIGHUP}) {
    struct sigaction current = {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler != SIG_IGN) Handle(signal, OnTermination);  // nohup stays nohup
  }
}

void RemoveOnInterrupt(const char* path) {
  InterruptsHeld held;
  haveFileToRemove = 0;
  if (path == nullptr) return;
  size_t length = strnlen(path, kLongestPath + 1);
  if (length > kLongestPath) return;
  memcpy(removeOnInterrupt, path, length);
  removeOnInterrupt[length] = '\0';
  haveFileToRemove = 1;
}

InterruptsHeld::InterruptsHeld() {
  sigset_t interrupts = Interrupts(), previous;
  sigprocmask(SIG_BLOCK, &interrupts, &previous);
  released_ = sigismember(&previous, SIGINT) == 0;
}

InterruptsHeld::~InterruptsHeld() {
  if (!released_) return;
  sigset_t interrupts = Interrupts();
  sigprocmask(SIG_UNBLOCK, &interrupts, nullptr);
}

void KeepRunningWhenWritesFail() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

}  // namespace keldra
