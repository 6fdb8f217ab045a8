// The label file read line by line, and the names it gives addresses.
#include "c64/debug/labels.h"

#include <algorithm>
#include <cctype>

#include "c64/debug/hex.h"

namespace c64 {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns at most `line.size()` when given a start within the line, so callers test for that
// before indexing.
size_t SkipBlanks(const std::string& line, size_t at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  return at;
}

// The caller has already checked that `c` is a hex digit. Letters sort above '9' in ASCII, so 'B'
// becomes 'b' and gives 1 + 10 = 11.
uint32_t HexDigit(char c) {
  const int lower = std::tolower(static_cast<unsigned char>(c));
  return static_cast<uint32_t>(lower <= '9' ? lower - '0' : lower - 'a' + 10);
}

// The hex address after "al" at `at` ("0801", "000801" or "C:0801"); nullopt when there is
// none or it is above $FFFF. Leaves `at` after it.
std::optional<uint16_t> ReadHexAddress(const std::string& line, size_t& at) {
  // A colon is no hex digit, so this prefix cannot be confused with an address that starts with C,
  // such as "C000".
  if (line.compare(at, 2, "C:") == 0 || line.compare(at, 2, "c:") == 0) at += 2;
  uint32_t value = 0;
  size_t digits = 0;
  for (; at < line.size() && std::isxdigit(static_cast<unsigned char>(line[at])); ++at, ++digits) {
    value = value * 16 + HexDigit(line[at]);
    // Testing after each digit keeps `value` from overflowing however long the number is, while
    // leading zeros stay harmless.
    if (value > 0xFFFF) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return static_cast<uint16_t>(value);
}

// line = "al" blanks ADDRESS blanks ["."] NAME; false when the line is not one.
bool ReadLabelLine(const std::string& line, Label& label) {
  if (line.compare(0, 2, "al") != 0 || line.size() < 3 || !IsBlank(line[2])) return false;
  size_t at = SkipBlanks(line, 2);
  const auto address = ReadHexAddress(line, at);
  // The digit loop stops at the first other character, so "08G1" ends at the G and is refused
  // here.
  if (!address || at >= line.size() || !IsBlank(line[at])) return false;
  at = SkipBlanks(line, at);
  // Only one dot is dropped; a second one stays part of the name.
  if (at < line.size() && line[at] == '.') ++at;
  size_t end = line.size();
  while (end > at && IsBlank(line[end - 1])) --end;
  if (end == at) return false;
  label = {*address, line.substr(at, end - at)};
  return true;
}

// The labels sorted by address, keeping at each address the one read last.
std::vector<Label> OneNamePerAddress(const std::vector<Label>& all) {
  std::vector<Label> sorted = all;
  // The sort must be stable: equal addresses keep their reading order, so the overwrite below
  // leaves the last one read. With "a" then "b" at $0801, "b" is kept.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Label& a, const Label& b) { return a.address < b.address; });
  std::vector<Label> kept;
  for (const Label& label : sorted) {
    if (!kept.empty() && kept.back().address == label.address) {
      kept.back() = label;
    } else {
      kept.push_back(label);
    }
  }
  return kept;
}

// N = digits | "$" hexdigits, at most $FFFF.
std::optional<uint32_t> ReadOffset(const std::string& text) {
  const bool hex = !text.empty() && text[0] == '$';
  uint32_t value = 0;
  size_t digits = 0;
  for (size_t i = hex ? 1 : 0; i < text.size(); ++i, ++digits) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!(hex ? std::isxdigit(c) : std::isdigit(c))) return std::nullopt;
    // HexDigit serves decimal too, since the check above has let only 0 to 9 through.
    value = value * (hex ? 16 : 10) + HexDigit(text[i]);
    if (value > 0xFFFF) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return value;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

LabelsResult ReadLabels(const std::string& text) {
  LabelsResult result;
  int number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    // IsBlank does not count '\r', so with CRLF line ends it would otherwise stay on the name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines are skipped after being counted, so the number in an error matches the text.
    if (SkipBlanks(line, 0) == line.size()) continue;
    Label label;
    if (!ReadLabelLine(line, label)) {
      constexpr size_t kShown = 40;
      const std::string shown = line.size() > kShown ? line.substr(0, kShown) + "..." : line;
      // The first bad line ends the reading: labels before it remain in `all`, but `byAddress` is
      // not filled.
      result.error = "line " + std::to_string(number) + " is not a label line (al ADDRESS .NAME): " + shown;
      return result;
    }
    result.labels.all.push_back(label);
  }
  result.labels.byAddress = OneNamePerAddress(result.labels.all);
  result.ok = true;
  return result;
}

std::string LabelOf(const Labels& labels, uint16_t address) {
  const auto& list = labels.byAddress;
  // Finds the first label above `address`; the one before it is the nearest at or below, which
  // needs `byAddress` sorted.
  auto above = std::upper_bound(list.begin(), list.end(), address,
                                [](uint16_t a, const Label& label) { return a < label.address; });
  if (above == list.begin()) return "";
  const Label& label = *(above - 1);
  const unsigned distance = address - label.address;
  if (distance >= kLabelReach) return "";
  // The distance is decimal, a form FindLabel reads back: $0815 with "main" at $0812 gives
  // "main+3".
  return distance == 0 ? label.name : label.name + "+" + std::to_string(distance);
}

std::string NamedAddress(const Labels& labels, uint16_t address) {
  const std::string name = LabelOf(labels, address);
  return name.empty() ? HexWord(address) : HexWord(address) + " (" + name + ")";
}

std::optional<uint16_t> FindLabel(const Labels& labels, const std::string& name) {
  // Exact spelling is tried over the whole list before case is ignored, so "Loop" and "loop" stay
  // distinct. Among equal names the first read wins.
  for (const Label& label : labels.all) {
    if (label.name == name) return label.address;
  }
  for (const Label& label : labels.all) {
    if (SameIgnoringCase(label.name, name)) return label.address;
  }
  // Reached only when the full text is no label, so a name containing '+' still matches itself.
  const size_t plus = name.rfind('+');
  if (plus == std::string::npos || plus == 0) return std::nullopt;
  const auto offset = ReadOffset(name.substr(plus + 1));
  // The base may carry an offset of its own: "main+$10+2" looks up "main+$10", then adds 2. Each
  // call has a shorter name, so the recursion ends.
  const auto base = offset ? FindLabel(labels, name.substr(0, plus)) : std::nullopt;
  // The sum is 32 bits wide, so one past $FFFF is refused rather than wrapped to page zero.
  if (!base || *base + *offset > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(*base + *offset);
}

}  // namespace c64
