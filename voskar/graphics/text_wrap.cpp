// Greedy wrapping: each line takes as many whole words as fit.
#include "voskar/graphics/text_wrap.h"

#include <algorithm>

namespace voskar::graphics {

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t begin = text.find_first_not_of(' ', at);
    if (begin == std::string::npos) break;
    const size_t end = std::min(text.find(' ', begin), text.size());
    words.push_back(text.substr(begin, end - begin));
    at = end;
  }
  return words;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, size_t columns, size_t rows) {
  std::vector<std::string> lines;
  if (columns == 0) return lines;
  std::string line;
  for (const std::string& word : Words(text)) {
    if (!line.empty() && line.size() + 1 + word.size() <= columns) {
      line += " " + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    size_t at = 0;
    for (; word.size() - at > columns; at += columns) lines.emplace_back(word, at, columns);
    line.assign(word, at);
  }
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > rows) {
    lines.resize(rows);
    if (rows > 0) {
      std::string& last = lines.back();
      last = last.substr(0, std::min(last.size(), columns >= 3 ? columns - 3 : 0)) + "...";
      if (last.size() > columns) last.resize(columns);
    }
  }
  return lines;
}

}  // namespace voskar::graphics
