// c64run's debugging options made into the run's: the label file read, the addresses of
// --start, --until, --break and --watch found, the trace ring sized, the watch's report.
#pragma once

#include <string>

#include "c64/debug/labels.h"
#include "c64/machine/machine.h"
#include "c64/run/options.h"
#include "c64/system/run.h"

namespace c64 {

/// What the debugging options give the run; `labels` is empty without --labels.
struct Debugging {
  Labels labels;
  BreakPoints breakPoints;  ///< the addresses of --break
  bool anyBreak = false;
  std::optional<uint16_t> start;  ///< --start, found
  std::optional<uint16_t> until;  ///< --until, found
  std::vector<WatchRange> watches;
};

/// Reads the label file at `path` into `labels`; false with `error` set when it cannot be
/// read or holds a line that is no label.
bool ReadLabelFile(const std::string& path, Labels& labels, std::string& error);

/// Reads --labels and finds every address the options give; false with `error` set when a
/// label is not in the file (or no file was given) or a watched range runs backwards.
bool SetUpDebugging(const Options& options, Debugging& debugging, std::string& error);

/// Puts the watch points and the trace's size into a prepared machine: each watched write
/// is printed on standard error as it happens ("c64run: watch: ..."), named by the labels
/// of `debugging`, which must outlive the run.
void AttachDebugging(const Options& options, Debugging& debugging, Machine& machine);

}  // namespace c64
