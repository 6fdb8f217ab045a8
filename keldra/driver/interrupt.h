// Ctrl-C: the run may be cut short at any moment.
#pragma once

namespace keldra {

/// From now on, Ctrl-C (SIGINT) flushes standard output, writes
/// "\n[CTRL-C Pressed]\n" on the console and ends the process at once with
/// status 0, without cleaning up.
void InstallInterruptHandler();

}  // namespace keldra
