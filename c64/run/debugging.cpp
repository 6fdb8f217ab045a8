// The debugging options resolved against the label file and handed to the machine.
#include "c64/run/debugging.h"

#include <cstdint>
#include <cstdio>

#include "c64/machine/file_bytes.h"

namespace c64 {
namespace {

// ADDR: the number, or the address of the label of that name.
bool FindAddress(const AddressArgument& argument, const Options& options, const Labels& labels, uint16_t& out,
                 std::string& error) {
  if (argument.address) {
    out = *argument.address;
    return true;
  }
  if (options.labels.empty()) {
    error = "the label " + argument.label + " needs --labels FILE.LBL";
    return false;
  }
  const auto address = FindLabel(labels, argument.label);
  if (!address) {
    error = "no label " + argument.label + " in " + options.labels;
    return false;
  }
  out = *address;
  return true;
}

bool FindOptional(const std::optional<AddressArgument>& argument, const Options& options, const Labels& labels,
                  std::optional<uint16_t>& out, std::string& error) {
  if (!argument) return true;
  uint16_t address = 0;
  if (!FindAddress(*argument, options, labels, address, error)) return false;
  out = address;
  return true;
}

bool FindWatches(const Options& options, const Labels& labels, std::vector<WatchRange>& ranges, std::string& error) {
  for (const WatchArgument& watch : options.watches) {
    WatchRange range;
    if (!FindAddress(watch.first, options, labels, range.first, error)) return false;
    if (!FindAddress(watch.last, options, labels, range.last, error)) return false;
    if (range.last < range.first) {
      error = "watched range " + NamedAddress(labels, range.first) + "-" + NamedAddress(labels, range.last) +
              " runs backwards";
      return false;
    }
    ranges.push_back(range);
  }
  return true;
}

void PrintWatchHit(void* context, const WatchHit& hit) {
  const auto& labels = *static_cast<const Labels*>(context);
  std::fprintf(stderr, "c64run: %s\n", DescribeWatchHit(hit, labels).c_str());
}

}  // namespace

bool ReadLabelFile(const std::string& path, Labels& labels, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, SIZE_MAX, bytes, error)) return false;
  LabelsResult read = ReadLabels(std::string(bytes.begin(), bytes.end()));
  if (!read.ok) {
    error = path + ": " + read.error;
    return false;
  }
  labels = std::move(read.labels);
  return true;
}

bool SetUpDebugging(const Options& options, Debugging& debugging, std::string& error) {
  if (!options.labels.empty() && !ReadLabelFile(options.labels, debugging.labels, error)) return false;
  const Labels& labels = debugging.labels;
  if (!FindOptional(options.start, options, labels, debugging.start, error)) return false;
  if (!FindOptional(options.until, options, labels, debugging.until, error)) return false;
  for (const AddressArgument& argument : options.breaks) {
    uint16_t address = 0;
    if (!FindAddress(argument, options, labels, address, error)) return false;
    debugging.breakPoints.set(address);
    debugging.anyBreak = true;
  }
  return FindWatches(options, labels, debugging.watches, error);
}

void AttachDebugging(const Options& options, Debugging& debugging, Machine& machine) {
  KeepSteps(machine.trace, options.trace);
  machine.watch.ranges = debugging.watches;
  if (machine.watch.ranges.empty()) return;
  machine.watch.report = PrintWatchHit;
  machine.watch.context = &debugging.labels;
}

}  // namespace c64
