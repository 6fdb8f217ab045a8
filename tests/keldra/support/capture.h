// Running a piece of KELDRA in a child process to see what it prints and
// how it ends: errors end the process, so they can only be observed this way.
#pragma once
#include <functional>
#include <string>

namespace keldra::testing {

/// What a run printed and how it ended.
struct Captured {
  int status = -1;       ///< exit status; -1 if it did not exit normally
  std::string out;       ///< standard output
  std::string console;   ///< the console (standard error)
};

/// Runs body in a forked child with both channels captured; a body that
/// returns ends the child with status 0 after flushing.
Captured RunCaptured(const std::function<void()>& body);

}  // namespace keldra::testing
