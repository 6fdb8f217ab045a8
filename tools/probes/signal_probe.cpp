// kit-signal-probe: runs a command and sends it a signal at a chosen moment, for the trials of
// the kit's whole-file writer (writer_trials.sh). Linux only (inotify).
//
//   kit-signal-probe SIGNAL --after MICROSECONDS -- COMMAND [ARG...]
//   kit-signal-probe SIGNAL --at-new-file FOLDER -- COMMAND [ARG...]
//
// --after sends SIGNAL that long after the start; --at-new-file as soon as a file appears in
// FOLDER (which holds only the old file), which is when a whole file's writing begins. The
// command starts with SIGINT, SIGTERM and SIGHUP at their defaults, as from a terminal. Prints
// one line on standard error once the command has ended, after whatever the command wrote there:
// "signalled", "signalled at .NAME" or "ended first" (the command was done before the moment
// came), then " exit N" or " signal N" for how the command ended.
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kPollSliceMs = 1;

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: kit-signal-probe SIGNAL (--after MICROSECONDS | --at-new-file FOLDER) -- COMMAND [ARG...]\n");
  std::exit(2);
}

int SignalNumber(const char* name) {
  const std::string text = name;
  if (text == "INT" || text == "SIGINT") return SIGINT;
  if (text == "TERM" || text == "SIGTERM") return SIGTERM;
  if (text == "HUP" || text == "SIGHUP") return SIGHUP;
  Usage();
}

pid_t Start(char** command) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (int number : {SIGINT, SIGTERM, SIGHUP}) ::signal(number, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execvp(command[0], command);
  std::perror(command[0]);
  _exit(127);
}

bool Ended(pid_t child, int& status) { return waitpid(child, &status, WNOHANG) == child; }

// Waits `microseconds`, or until the command ends; true when it is still running.
bool WaitFor(pid_t child, long microseconds, int& status) {
  timespec until;
  clock_gettime(CLOCK_MONOTONIC, &until);
  until.tv_sec += microseconds / 1000000;
  until.tv_nsec += (microseconds % 1000000) * 1000;
  if (until.tv_nsec >= 1000000000) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000;
  }
  for (;;) {
    if (Ended(child, status)) return false;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (now.tv_sec > until.tv_sec || (now.tv_sec == until.tv_sec && now.tv_nsec >= until.tv_nsec)) return true;
    const timespec slice = {0, 20000};
    nanosleep(&slice, nullptr);
  }
}

// Waits for a new file in the watched folder, or the command's end; the file's name, empty
// when the command ended first.
std::string WaitForNewFile(int watch, pid_t child, int& status) {
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    pollfd ready = {watch, POLLIN, 0};
    if (poll(&ready, 1, kPollSliceMs) > 0) {
      const ssize_t got = read(watch, buffer, sizeof buffer);
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) return event->name;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    if (Ended(child, status)) return "";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || std::strcmp(argv[3], "--") == 0 || std::strcmp(argv[4], "--") != 0) Usage();
  const int signal = SignalNumber(argv[1]);
  const std::string mode = argv[2];
  if (mode != "--after" && mode != "--at-new-file") Usage();
  int watch = -1;
  if (mode == "--at-new-file") {
    watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, argv[3], IN_CREATE) < 0) {
      std::perror(argv[3]);
      return 2;
    }
  }
  const pid_t child = Start(argv + 5);
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  int status = 0;
  std::string what = "ended first";
  if (mode == "--after") {
    if (WaitFor(child, std::atol(argv[3]), status)) {
      kill(child, signal);
      what = "signalled";
      waitpid(child, &status, 0);
    }
  } else {
    const std::string name = WaitForNewFile(watch, child, status);
    if (!name.empty()) {
      kill(child, signal);
      what = "signalled at " + name;
      waitpid(child, &status, 0);
    }
  }
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "%s signal %d\n", what.c_str(), WTERMSIG(status));
  } else {
    std::fprintf(stderr, "%s exit %d\n", what.c_str(), WEXITSTATUS(status));
  }
  return 0;
}
