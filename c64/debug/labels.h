// The labels of a program, as keldra-labels writes them for the monitor, and the names they
// give addresses in c64run's messages: "main:loop+3".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace c64 {

/// One label: the name as the file spells it (without the monitor's leading '.').
struct Label {
  uint16_t address = 0;
  std::string name;
};

/// A program's labels, sorted by address, one name for each address.
struct Labels {
  std::vector<Label> byAddress;  ///< at an address named twice, the name read last
  std::vector<Label> all;        ///< every label, in the order read, for looking names up
};

/// How far past a label an address is still named after it: "views+255", not "views+4000".
inline constexpr uint16_t kLabelReach = 256;

/// The outcome of reading a label file.
struct LabelsResult {
  bool ok = false;
  Labels labels;
  std::string error;  ///< "line 3: ...", when !ok
};

/// Reads the monitor's label lines, `al ADDRESS .NAME` (ADDRESS in hex, "C:" before it
/// allowed; NAME is the rest of the line, whatever its characters). Blank lines are
/// skipped; any other line is an error. Where two labels share an address, the one read
/// last names it: keldra-labels writes a block before the labels inside it, so the
/// block's first label wins over the block.
LabelsResult ReadLabels(const std::string& text);

/// The name of the nearest label at or below `address` within kLabelReach, with the
/// distance after a '+' ("main:loop+3", "main:loop" when exact); empty when none.
std::string LabelOf(const Labels& labels, uint16_t address);

/// The address as messages write it: "$0812", and with a name "$0812 (main:loop+3)".
std::string NamedAddress(const Labels& labels, uint16_t address);

/// The address of the label called `name`: as spelt in the file, else without regard to
/// case; a name that is none may end in "+N" (decimal, or hex after '$'), as LabelOf writes
/// them: "main:loop+3". Nullopt when there is no such label or the sum passes $FFFF.
std::optional<uint16_t> FindLabel(const Labels& labels, const std::string& name);

}  // namespace c64
