// c64run's command line: one table entry per option, the usage text made from the table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace c64 {

/// Everything the command line asked for.
struct Options {
  std::string file;
  std::string keys;
  uint64_t maxCycles = 100'000'000;  ///< about 100 seconds of C64 time
  bool untilGetinExhausted = false;
  std::optional<uint16_t> start;
  std::optional<uint16_t> until;
  bool screen = false;
  bool cycles = false;
  bool irq = false;
  bool guard = false;
  bool guardKernal = false;
  std::string png;
  bool help = false;                   ///< --help or -h: the usage and nothing else
};

/// Reads the arguments into `options`; false after printing why not (the caller adds the
/// usage). Stops reading at --help or -h, which sets `options.help`.
bool ParseCommandLine(int argc, char** argv, Options& options);

/// The usage text: the synopsis, one line per option from the table, the exit statuses.
std::string Usage();

}  // namespace c64
