// Signals: Ctrl-C may cut the run short at any moment; a failed write never does.
#pragma once

namespace keldra {

/// From now on, Ctrl-C (SIGINT) flushes standard output, writes
/// "\n[CTRL-C Pressed]\n" on the console and ends the process at once with
/// status 0. SIGTERM and SIGHUP (unless they are ignored) end it as they
/// would have. Either way the one file named to RemoveOnInterrupt goes first.
void InstallInterruptHandler();

/// The file an interrupt removes before the process ends (a program file
/// still being written); nullptr for none. The path is copied.
void RemoveOnInterrupt(const char* path);

/// A write that can't be done (standard output a pipe nobody reads any more,
/// a program file past the file-size limit) fails like any other write
/// instead of killing the process: the run still ends with its own status,
/// and a failed program file is reported as an error.
void KeepRunningWhenWritesFail();

/// Holds Ctrl-C, SIGTERM and SIGHUP back while it lives (an interrupt that
/// comes meanwhile waits until it ends), so that a buffer going out is never
/// written again by the handler, and a file is never made unknown to it.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  bool released_;  ///< Ctrl-C was let through before, so let it through again
};

}  // namespace keldra
