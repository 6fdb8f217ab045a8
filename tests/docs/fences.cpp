// Reading fenced blocks out of a manual and grouping them into KELDRA runs.
//
// A `keldra` fence is a source; a `keldra NAME.LIB` fence a file kept for the next source;
// `bytes`, `output` and `console` fences check the source before them. Fences tagged `text`
// or `sh` are prose and are not run; any other tag is a fault, so that no KELDRA example
// can slip past the test untagged. A table headed "| statement | bytes |" or
// "| items | bytes |" is a list of fragments: every row is run as its own example.
#include "fences.h"

#include <sstream>

namespace docs {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

size_t Backticks(const std::string& line) {
  size_t n = 0;
  while (n < line.size() && line[n] == '`') ++n;
  return n;
}

std::string At(int line, const std::string& text) { return "line " + std::to_string(line) + ": " + text; }

// The words after a `keldra` tag.
struct SourceInfo {
  std::string kind;  // "", "code" or "data"
  std::string name;
  std::vector<std::string> switches;
};

bool ReadSourceInfo(const std::vector<std::string>& words, SourceInfo& info, std::string& fault) {
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "code" || w == "data") {
      info.kind = w;
    } else if (w[0] == '/') {
      info.switches.push_back(w);
    } else if (w.find('.') != std::string::npos && info.name.empty()) {
      info.name = w;
    } else {
      fault = "\"" + w + "\" is no fragment kind, file name or switch";
      return false;
    }
  }
  if (!info.kind.empty() && !info.name.empty()) fault = "a fragment takes no file name";
  return fault.empty();
}

class Grouper {
 public:
  explicit Grouper(Examples& out) : out_(out) {}

  void Take(const Fence& fence) {
    const std::vector<std::string> words = Words(fence.info);
    const std::string tag = words.empty() ? "" : words[0];
    if (tag == "keldra") return TakeSource(fence, words);
    if (tag == "bytes") return TakeExpectation(fence, &Example::bytes);
    if (tag == "output") return TakeExpectation(fence, &Example::output);
    if (tag == "console") return TakeExpectation(fence, &Example::console);
    if (tag == "text" || tag == "sh") return;
    Fault(fence.line, "fence tag \"" + tag + "\" is none of keldra, bytes, output, console, text, sh");
  }

  void Finish() {
    if (!pending_.empty()) Fault(pendingLine_, "file " + pending_.back().name + " has no source after it");
  }

 private:
  void TakeSource(const Fence& fence, const std::vector<std::string>& words) {
    SourceInfo info;
    std::string fault;
    current_ = nullptr;
    if (!ReadSourceInfo(words, info, fault)) return Fault(fence.line, fault);
    if (!info.name.empty() && !EndsWith(Upper(info.name), ".ASM")) {
      pending_.push_back({info.name, fence.body});
      pendingLine_ = fence.line;
      return;
    }
    Example example;
    example.line = fence.line;
    example.files = std::move(pending_);
    pending_.clear();
    example.source = info.name.empty() ? "MAIN.ASM" : info.name;
    example.switches = info.switches;
    const bool fragment = !info.kind.empty();
    example.files.push_back({example.source, fragment ? WrapFragment(info.kind, fence.body) : fence.body});
    if (fragment) example.switches.insert(example.switches.end(), {"/Q", "/N"});
    out_.runs.push_back(std::move(example));
    current_ = &out_.runs.back();
  }

  void TakeExpectation(const Fence& fence, Expectation Example::*which) {
    if (current_ == nullptr) return Fault(fence.line, "\"" + fence.info + "\" follows no keldra source");
    Expectation& expectation = current_->*which;
    if (expectation.given) return Fault(fence.line, "a second \"" + fence.info + "\" for one source");
    expectation = {true, fence.line, fence.body};
  }

  void Fault(int line, const std::string& text) { out_.faults.push_back(At(line, text)); }

  Examples& out_;
  Example* current_ = nullptr;  // the run that bytes, output and console fences check
  std::vector<ExampleFile> pending_;
  int pendingLine_ = 0;
};

// "statement" or "items" heads a table of CODE or DATA fragments; "" for any other table.
std::string FragmentTableKind(const std::string& header) {
  const std::vector<std::string> cells = TableCells(header);
  if (cells.size() < 2 || Words(cells[1]) != std::vector<std::string>{"bytes"}) return "";
  const std::vector<std::string> first = Words(cells[0]);
  if (first == std::vector<std::string>{"statement"}) return "code";
  if (first == std::vector<std::string>{"items"}) return "data";
  return "";
}

void TakeTableRow(const std::string& kind, const std::string& row, int line, Examples& out) {
  const std::vector<std::string> cells = TableCells(row);
  std::string fragment, bytes;
  if (cells.size() < 2 || !CodeSpanText(cells[0], fragment) || !CodeSpanText(cells[1], bytes)) {
    out.faults.push_back(At(line, "a row of a " + kind + " table needs `source` | `bytes`"));
    return;
  }
  Example example;
  example.line = line;
  example.source = "MAIN.ASM";
  example.files.push_back({example.source, WrapFragment(kind, fragment + "\n")});
  example.switches = {"/Q", "/N"};
  example.bytes = {true, line, bytes};
  out.runs.push_back(std::move(example));
}

// Rows of the fragment tables outside fences.
void CollectTableRows(const std::string& markdown, Examples& out) {
  std::istringstream in(markdown);
  std::string kind;
  bool fenced = false, header = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (Backticks(line) >= 3) fenced = !fenced;
    if (fenced || line.rfind("|", 0) != 0) {
      kind.clear();
      continue;
    }
    if (kind.empty()) {
      kind = FragmentTableKind(line);
      header = true;
    } else if (header) {
      header = false;  // the |---|---| line
    } else {
      TakeTableRow(kind, line, number, out);
    }
  }
}

}  // namespace

std::vector<std::string> TableCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  bool code = false;
  for (size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
      cell += row[++i];
    } else if (row[i] == '|' && !code) {
      cells.push_back(cell);
      cell.clear();
    } else {
      code = code != (row[i] == '`');
      cell += row[i];
    }
  }
  return cells;
}

bool CodeSpanText(const std::string& cell, std::string& text) {
  const size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
  if (first == std::string::npos || last <= first || cell[first] != '`' || cell[last] != '`') return false;
  text = cell.substr(first + 1, last - first - 1);
  return text.find('`') == std::string::npos;
}

std::vector<Fence> ReadFences(const std::string& markdown, std::vector<std::string>& faults) {
  std::vector<Fence> fences;
  std::istringstream in(markdown);
  Fence open;
  size_t ticks = 0;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const size_t n = Backticks(line);
    if (ticks == 0 && n >= 3) {
      open = {number, line.substr(n), ""};
      ticks = n;
    } else if (ticks != 0 && n >= ticks && line.find_first_not_of('`') == std::string::npos) {
      fences.push_back(open);
      ticks = 0;
    } else if (ticks != 0) {
      open.body += line + "\n";
    }
  }
  if (ticks != 0) faults.push_back(At(open.line, "fence never closed"));
  return fences;
}

Examples CollectExamples(const std::string& markdown) {
  Examples out;
  const std::vector<Fence> fences = ReadFences(markdown, out.faults);
  out.runs.reserve(fences.size());  // current_ points into runs
  Grouper grouper(out);
  for (const Fence& fence : fences) grouper.Take(fence);
  grouper.Finish();
  CollectTableRows(markdown, out);
  return out;
}

std::string WrapFragment(const std::string& kind, const std::string& body) {
  const bool code = kind == "code";
  return std::string("LAYOUT $C000: main ENDL ") + (code ? "CODE" : "DATA") + " main " + body +
         (code ? "ENDC\n" : "ENDD\n");
}

namespace {

// One line against a pattern whose "*" matches any run of characters.
bool MatchLine(const std::string& pattern, const std::string& text) {
  size_t p = 0, t = 0, star = std::string::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p, ++t;
    } else if (star != std::string::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

bool MatchesWithStars(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected), got = Lines(actual);
  if (want.size() != got.size()) return false;
  for (size_t i = 0; i < want.size(); ++i) {
    if (!MatchLine(want[i], got[i])) return false;
  }
  return true;
}

std::string TrimLineFeeds(const std::string& text) {
  const size_t first = text.find_first_not_of('\n');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of('\n') - first + 1);
}

}  // namespace docs
