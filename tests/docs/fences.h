// The manuals' fenced examples: fences read from Markdown and grouped into runnable examples.
#pragma once

#include <string>
#include <vector>

namespace docs {

/// One fenced block: the line of its opening fence, its info string and its text.
struct Fence {
  int line = 0;
  std::string info;
  std::string body;
};

/// A file an example writes before KELDRA runs.
struct ExampleFile {
  std::string name;
  std::string text;
};

/// An expectation that follows an example: its fence line and its text.
struct Expectation {
  bool given = false;
  int line = 0;
  std::string text;
};

/// One KELDRA run: the files (libraries first, the source last), the source's name, the
/// switches, and what the run must give.
struct Example {
  int line = 0;
  std::vector<ExampleFile> files;
  std::string source;
  std::vector<std::string> switches;
  Expectation bytes;    // the program file, as hex pairs
  Expectation output;   // standard output
  Expectation console;  // the console channel
};

/// The examples of one manual, and what is wrong with its fences (empty when nothing is).
struct Examples {
  std::vector<Example> runs;
  std::vector<std::string> faults;
};

/// Every fence that starts in column 0 with three or more backticks; an unclosed fence is
/// reported in `faults` as "line N: ...".
std::vector<Fence> ReadFences(const std::string& markdown, std::vector<std::string>& faults);

/// Groups the fences of a manual into KELDRA runs (the conventions are stated at the top of
/// docs/keldra.md).
Examples CollectExamples(const std::string& markdown);

/// The source text KELDRA reads for a `code` or `data` fragment: the fragment's first line
/// stays line 1, inside block main at $C000.
std::string WrapFragment(const std::string& kind, const std::string& body);

/// True when `actual` equals `expected`, where each "*" of `expected` stands for any run of
/// characters other than a line feed.
bool MatchesWithStars(const std::string& expected, const std::string& actual);

/// The cells of a Markdown table row, without the outer pipes; "\|" stands for "|", also inside
/// code spans.
std::vector<std::string> TableCells(const std::string& row);

/// True when the cell is one code span; `text` is then what stands between its backticks.
bool CodeSpanText(const std::string& cell, std::string& text);

/// The text without its leading and trailing line feeds.
std::string TrimLineFeeds(const std::string& text);

}  // namespace docs
