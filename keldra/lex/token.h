// Tokens: the units every parser of the language works on.
#pragma once
#include <cstddef>
#include <cstdint>

#include "keldra/base/diagnostics.h"
#include "keldra/base/name_string.h"

namespace keldra {

struct SourceState;

/// Longest word the tokenizer accepts (33, not 32).
inline constexpr int kMaxWordLength = 33;

/// One token: its text as written, and the file and line it came from. The
/// end of input is the token with empty text, empty file name and line 0.
struct Token {
  NameString text;
  const char* fileName = "";  ///< the file's name as opened; lives for the run
  int32_t line = 0;

  /// Where the token stands, for a message's "[file:line] " prefix.
  SourcePosition Position() const { return {fileName, line}; }
  /// True for the end-of-input token.
  bool IsEnd() const { return text.empty(); }
  /// True when the text equals word without regard to case.
  bool IsWord(const char* word) const {
    // Most keyword tests fail on the first character; that much is tested here.
    return FoldedUpper(text[0]) == FoldedUpper(word[0]) && EqualNoCase(text.c_str(), word);
  }
  /// True when the text equals the written word without regard to case. The
  /// word's length is known where it is written, so most tests end at one
  /// compare of lengths and the rest compare letters without a call.
  template <size_t N>
  bool Is(const char (&word)[N]) const {
    if (text.length() != N - 1) return false;
    for (size_t i = 0; i + 1 < N; ++i) {
      if (FoldedUpper(text[static_cast<int>(i)]) != FoldedUpper(word[i])) return false;
    }
    return true;
  }
  /// True when the token is exactly the one character ch.
  bool IsChar(char ch) const { return text.IsOneChar(ch); }
};

/// Takes the next token. (NextToken, PeekToken and SkipToken are defined with
/// SourceState in keldra/lex/reader.h, so that a pending token costs no call.)
Token NextToken(SourceState& state);

/// The next token, left pending: the next NextToken or PeekToken returns it.
const Token& PeekToken(SourceState& state);

/// Takes the next token without copying it out.
void SkipToken(SourceState& state);

/// With no token pending: scans the next one into the pending slot.
const Token& ScanPendingToken(SourceState& state);

/// With no token pending: scans the next one and returns it.
Token ScanNextToken(SourceState& state);

/// True for the bytes that form one-character tokens: ! to /, : to @, [ to ^
/// and { to ~.
bool IsPunctuation(int ch);

/// True for A-Z, a-z and '_'.
bool IsIdentStart(int ch);

/// True when text is a letter or '_' followed by letters, digits and '_'.
bool IsValidIdentifier(const char* text);

/// True for the thirteen reserved words, in any case.
bool IsReservedWord(const char* text);

/// The code a character has in double-quoted text: itself.
inline uint8_t TextCode(uint8_t ch) { return ch; }

}  // namespace keldra
