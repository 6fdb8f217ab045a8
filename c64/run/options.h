// c64run's command line: one table entry per option, the usage text made from the table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "c64/run/frame_options.h"

namespace c64 {

/// An address as the command line gives it: a number, or a label's name to look up in the
/// file of --labels once it is read.
struct AddressArgument {
  std::optional<uint16_t> address;  ///< the number, when one was given
  std::string label;                ///< else the label's name
};

/// A range of addresses to watch, both ends included (`last` is `first` for one address).
struct WatchArgument {
  AddressArgument first;
  AddressArgument last;
};

/// Everything the command line asked for.
struct Options {
  std::string file;
  std::string keys;
  uint64_t maxCycles = 100'000'000;  ///< about 100 seconds of C64 time
  bool untilGetinExhausted = false;
  std::optional<AddressArgument> start;
  std::optional<AddressArgument> until;
  bool screen = false;
  bool cycles = false;
  bool irq = true;  ///< the system interrupt runs, as on every C64, unless --no-irq
  bool irqGiven = false;
  bool guard = false;
  bool guardKernal = false;
  FrameOptions frames;                  ///< --png, --video, --frames-text and their stretch
  std::string wav;                      ///< the run's sound (--wav FILE)
  std::string labels;                   ///< the label file (keldra-labels' NAME.LBL)
  std::vector<AddressArgument> breaks;  ///< --break, in the order given
  uint32_t trace = 0;                   ///< steps to show before the stop (--trace N)
  std::vector<WatchArgument> watches;   ///< --watch, in the order given
  bool help = false;                   ///< --help or -h: the usage and nothing else
};

/// Reads the arguments into `options`; false after printing why not (the caller adds the
/// usage). Stops reading at --help or -h, which sets `options.help`.
bool ParseCommandLine(int argc, char** argv, Options& options);

/// The usage text: the synopsis, one line per option from the table, the exit statuses.
std::string Usage();

}  // namespace c64
