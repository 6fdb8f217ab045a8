// The source reader: a stack of open files, comments removed on demand,
// one pending character and one pending token.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keldra/base/asm_string.h"
#include "keldra/lex/source_file.h"
#include "keldra/lex/token.h"

namespace keldra {

/// The reader. Characters are 0..255; the end of all input is -1.
struct SourceState {
  SourceFile* current = nullptr;
  Token pendingToken;
  bool tokenPending = false;
  int16_t pendingChar = 0;
  bool charPending = false;
  bool lineEndBeforePending = false;  ///< a line comment, and the line end it took, stood before pendingChar
  int32_t totalLines = 0;  ///< lines of all files that were exhausted

  SourceState() = default;
  SourceState(const SourceState&) = delete;
  SourceState& operator=(const SourceState&) = delete;
  ~SourceState();
};

inline const Token& PeekToken(SourceState& state) {
  return state.tokenPending ? state.pendingToken : ScanPendingToken(state);
}

inline Token NextToken(SourceState& state) {
  if (!state.tokenPending) return ScanNextToken(state);
  state.tokenPending = false;
  return state.pendingToken;
}

inline void SkipToken(SourceState& state) {
  if (state.tokenPending) state.tokenPending = false;
  else ScanNextToken(state);
}

/// End of all input, as the character operations return it.
inline constexpr int kEndOfInput = -1;

/// Opens a file (a path as FindInputFile gives it, the name messages show)
/// and makes it the current one, at line 1. A file that can't be opened ends
/// the run with "Unable to open \"NAME\"".
void PushSourceFile(SourceState& state, const AsmString& name);

/// The names of every file any reader of the run has opened, as opened (as
/// found on disk), in the order of opening; a file opened twice is there twice.
const std::vector<std::string>& FilesRead();

/// The next character, comments removed.
int ReadChar(SourceState& state);

/// The character ReadChar would return, left pending.
int PeekWithComment(SourceState& state);

/// The next character, comments left in.
int ReadRawChar(SourceState& state);

/// The character ReadRawChar would return, left pending.
int PeekRawChar(SourceState& state);

/// Skips white space (bytes 9..13 and 32) and comments.
void SkipWhitespace(SourceState& state);

/// Drops exhausted files, adding their lines to the total; true when no
/// file is left.
bool AtEndOfInput(SourceState& state);

/// Takes, straight from the current file, up to `most` word bytes (printable,
/// no punctuation) that ReadChar would return one by one; empty when a
/// character is pending. The tokenizer's fast way through a word.
std::string_view TakeWordRun(SourceState& state, size_t most);

/// Raw characters up to the first of the stop characters, which stays
/// pending, or up to the end of the current file, which stays current.
AsmString ReadUntil(SourceState& state, const char* stops);

/// Reads on until word has gone by (letters compared as upper case, white
/// space breaking a match); false when the input ends first.
bool SkipPastWord(SourceState& state, const char* word);

/// Closes every file still open without counting its lines.
void CloseAll(SourceState& state);

/// True for the white-space bytes 9..13 and 32.
inline bool IsWhiteSpace(int ch) { return ch == ' ' || (ch >= 9 && ch <= 13); }

}  // namespace keldra
