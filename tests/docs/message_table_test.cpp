// The message tables of docs/keldra.md against KELDRA's own texts. Each row of the tables in
// the "## Messages" section starts with the message in a code span, "…" standing for a part
// that varies and "⏎" for a line break. Every fixed piece of a row must stand in one string
// literal of keldra/ (so the manual quotes each text exactly), and every literal that keldra/
// composes into a message must stand in some row (so no message is missing).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kVaries = "…";
const std::string kLineBreak = "⏎";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The first code span of every table row in the Messages section.
std::vector<std::string> TableTemplates(const std::string& manual) {
  std::vector<std::string> templates;
  std::istringstream in(manual);
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Messages";
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    const size_t close = line.find('`', 3);
    if (close != std::string::npos) templates.push_back(Replace(line.substr(3, close - 3), kLineBreak, "\n"));
  }
  return templates;
}

std::vector<std::string> FixedPieces(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(kVaries, start)) != std::string::npos; start = at + kVaries.size()) {
    if (at > start) pieces.push_back(text.substr(start, at - start));
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

// One C++ string literal starting at the quote at `at`; `at` ends after the closing quote.
std::string ReadLiteral(const std::string& code, size_t& at) {
  std::string text;
  for (++at; at < code.size() && code[at] != '"'; ++at) {
    if (code[at] != '\\' || at + 1 >= code.size()) {
      text += code[at];
      continue;
    }
    const char e = code[++at];
    text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
  }
  ++at;
  return text;
}

void SkipCharLiteral(const std::string& code, size_t& at) {
  for (++at; at < code.size() && code[at] != '\''; ++at) {
    if (code[at] == '\\') ++at;
  }
  ++at;
}

// The string literals of one line of code (comments and character literals skipped).
std::vector<std::string> LineLiterals(const std::string& code) {
  std::vector<std::string> literals;
  for (size_t at = 0; at < code.size();) {
    if (code.compare(at, 2, "//") == 0) break;
    if (code[at] == '"') {
      literals.push_back(ReadLiteral(code, at));
    } else if (code[at] == '\'') {
      SkipCharLiteral(code, at);
    } else {
      ++at;
    }
  }
  return literals;
}

// A line that starts a message, or goes on with the one the line before it started.
bool ComposesMessage(const std::string& line, bool previousComposed) {
  const size_t code = line.find_first_not_of(' ');
  const bool continued = code != std::string::npos && line.compare(code, 2, "<<") == 0;
  return (continued && previousComposed) || line.find("Msg() <<") != std::string::npos ||
         line.find("ErrorAt(") != std::string::npos || line.find("ErrorAtReader(") != std::string::npos ||
         line.find("ReportFile(") != std::string::npos;
}

bool HasLetter(const std::string& text) {
  for (char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  }
  return false;
}

struct SourceTexts {
  std::vector<std::string> all;                       // every literal of keldra/
  std::vector<std::pair<std::string, std::string>> messages;  // (where, literal) composed into messages
};

SourceTexts ReadKeldraTexts() {
  SourceTexts texts;
  for (const auto& entry : fs::recursive_directory_iterator(KELDRA_SOURCE_DIR)) {
    if (entry.path().extension() != ".cpp") continue;
    std::istringstream in(ReadFile(entry.path()));
    int number = 0;
    bool composing = false;
    for (std::string line; std::getline(in, line);) {
      ++number;
      composing = ComposesMessage(line, composing);
      for (const std::string& literal : LineLiterals(line)) {
        texts.all.push_back(literal);
        if (composing && HasLetter(literal)) {
          texts.messages.push_back({entry.path().filename().string() + ":" + std::to_string(number), literal});
        }
      }
    }
  }
  return texts;
}

class MessageTable : public ::testing::Test {
 protected:
  void SetUp() override {
    templates_ = TableTemplates(ReadFile(fs::path(DOCS_DIR) / "keldra.md"));
    texts_ = ReadKeldraTexts();
    ASSERT_GT(templates_.size(), 50u) << "no message tables found under \"## Messages\"";
  }
  std::vector<std::string> templates_;
  SourceTexts texts_;
};

TEST_F(MessageTable, QuotesEveryTextAsKeldraHasIt) {
  for (const std::string& row : templates_) {
    for (const std::string& piece : FixedPieces(row)) {
      bool found = false;
      for (const std::string& literal : texts_.all) found = found || literal.find(piece) != std::string::npos;
      EXPECT_TRUE(found) << "the row `" << row << "` has \"" << piece << "\", which no text of keldra/ holds";
    }
  }
}

TEST_F(MessageTable, ListsEveryMessage) {
  std::string table;
  for (const std::string& row : templates_) table += row + "\n";
  for (const auto& [where, literal] : texts_.messages) {
    EXPECT_NE(table.find(literal), std::string::npos)
        << where << " composes \"" << literal << "\" into a message, and no row of the table shows it";
  }
}

}  // namespace
