// The source reader: include stack, DOS text rules, comment removal.
#include "keldra/lex/reader.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"
#include "keldra/lex/char_class.h"

namespace keldra {
namespace {

// Longest raw text ReadUntil collects; a DATA string that long could never
// fit a block anyway.
constexpr uint16_t kMaxRawText = 65000;

// File names outlive their files: tokens, fixups and near jumps keep them
// for messages long after the file is closed. `opened` lists every opening.
struct KeptNames : RunPart {
  std::deque<std::string> names;
  std::vector<std::string> opened;
};

const char* KeepName(const char* name) {
  std::deque<std::string>& names = Context().parts.Get<KeptNames>().names;
  names.emplace_back(name);
  return names.back().c_str();
}

// The current file when its next bytes can be taken straight from its text:
// nothing pending or pushed back, so the byte-by-byte path would take them
// in the same order with the same line count.
SourceFile* ReadableInPlace(const SourceState& state) {
  SourceFile* file = state.current;
  if (state.charPending || file == nullptr || file->pushedBack >= 0) return nullptr;
  return file;
}

// True when the file's next byte is there and starts no comment: then
// SkipComments would take just that byte.
bool PlainByteNext(const SourceFile& file) {
  return file.next < file.size && file.chunk[file.next] != ';';
}

// White space taken in one sweep, as the loop of SkipWhitespace would take it
// byte by byte; it stops at anything else, a comment included.
void SkipBlanksInBuffer(SourceState& state) {
  SourceFile* file = ReadableInPlace(state);
  if (file == nullptr) return;
  const uint8_t* text = file->chunk.get();
  size_t i = file->next, end = file->size;
  int32_t lines = 0;
  for (; i < end && HasClass(text[i], kClassBlank); ++i) lines += text[i] == '\n';
  file->next = i;
  file->line += lines;
}

SourcePosition CurrentPosition(const SourceState& state) {
  return {state.current->tokenName, state.current->line};
}

void GuardNoPendingToken(const SourceState& state) {
  if (!state.tokenPending) return;
  Msg() << state.pendingToken.Position() << "PeekWithComment error";
  InternalErrorEnd();
}

// The next byte of all input, no comments removed, no look-ahead.
int FetchChar(SourceState& state) {
  if (AtEndOfInput(state)) return kEndOfInput;
  return TakeByte(*state.current);
}

// Puts the pending character back in front of the current file, so that it
// is taken again (and its line feed counted again) by the next read.
void PushBackPending(SourceState& state) {
  state.charPending = false;
  if (state.current == nullptr || state.pendingChar < 0) return;
  if (state.pendingChar == '\n') --state.current->line;
  state.current->pushedBack = state.pendingChar;
}

// The bytes of a block comment that can neither open nor close one ('-' and
// ';' aside), as long as another byte follows them in the chunk: the loop of
// SkipBlockComment would take each of them and look no further.
void SkipPlainCommentBytes(SourceFile& file) {
  if (file.pushedBack >= 0) return;
  const uint8_t* text = file.chunk.get();
  size_t i = file.next;
  int32_t lines = 0;
  for (; i + 1 < file.size && text[i] != '-' && text[i] != ';'; ++i) lines += text[i] == '\n';
  file.next = i;
  file.line += lines;
}

void SkipBlockComment(SourceState& state) {
  SourceFile& file = *state.current;
  TakeByte(file);  // the '-' of ";-"
  for (;;) {
    SkipPlainCommentBytes(file);
    if (!HasByte(file)) ErrorAt(CurrentPosition(state), "Unexpected end of file");
    int byte = TakeByte(file);
    if (!HasByte(file)) ErrorAt(CurrentPosition(state), "Unexpected end of file");
    if (byte == ';' && LookAtByte(file) == '-') {
      Msg() << CurrentPosition(state) << "\";-\" encountered inside a block comment";
      WarningEnd();
    } else if (byte == '-' && LookAtByte(file) == ';') {
      TakeByte(file);
      return;
    }
  }
}

// Up to and including the line feed, or to the end of the file; the rest of
// each chunk is searched for it at once.
void SkipLineComment(SourceState& state) {
  SourceFile& file = *state.current;
  if (file.pushedBack >= 0 && TakeByte(file) == '\n') return;
  while (HasByte(file)) {
    const uint8_t* from = file.chunk.get() + file.next;
    const void* lineFeed = memchr(from, '\n', file.size - file.next);
    if (lineFeed == nullptr) {
      file.next = file.size;
      continue;
    }
    file.next += static_cast<size_t>(static_cast<const uint8_t*>(lineFeed) - from) + 1;
    ++file.line;
    return;
  }
}

// The next character with line comments (";" to the line end) and block
// comments (";-" to "-;") removed. A line comment takes its line feed with
// it, so *lineEnded tells the tokenizer that a line end stood there; a block
// comment removes nothing but itself and leaves a word around it whole.
int SkipComments(SourceState& state, bool* lineEnded = nullptr) {
  for (;;) {
    int ch = FetchChar(state);
    if (ch != ';') return ch;
    if (LookAtByte(*state.current) == '-') {
      SkipBlockComment(state);
    } else {
      SkipLineComment(state);
      if (lineEnded != nullptr) *lineEnded = true;
    }
  }
}

}  // namespace

SourceState::~SourceState() { CloseAll(*this); }

const std::vector<std::string>& FilesRead() { return Context().parts.Get<KeptNames>().opened; }

void PushSourceFile(SourceState& state, const AsmString& name) {
  SourceFile* file = new SourceFile;
  file->name = name;
  if (!OpenSourceFile(*file, file->name.c_str())) {
    Msg() << "Unable to open \"" << file->name.c_str() << "\"";
    ErrorEnd();
  }
  file->tokenName = KeepName(file->name.c_str());
  Context().parts.Get<KeptNames>().opened.emplace_back(file->name.c_str());
  // The character read ahead (the line feed that ends an "@" line) belongs
  // to the including file: left pending it would be pushed back into the
  // library, and a library ending in a word without a line feed would run
  // that word into the first word after the "@" line.
  if (state.charPending) PushBackPending(state);
  file->parent = state.current;
  state.current = file;
}

bool AtEndOfInput(SourceState& state) {
  while (state.current != nullptr) {
    if (HasByte(*state.current)) return false;
    SourceFile* done = state.current;
    state.totalLines += done->line;
    state.current = done->parent;
    delete done;
  }
  return true;
}

int ReadChar(SourceState& state) {
  GuardNoPendingToken(state);
  // Pushing a pending character back and taking it again gives it back
  // unchanged, line count included, unless it is a ';' that a raw peek left.
  if (state.charPending && state.pendingChar != ';') {
    state.charPending = false;
    return state.pendingChar;
  }
  if (state.charPending) PushBackPending(state);
  return SkipComments(state);
}

int PeekWithComment(SourceState& state) {
  GuardNoPendingToken(state);
  if (state.charPending && state.pendingChar != ';') return state.pendingChar;
  bool lineEnded = false;
  if (state.charPending) {
    PushBackPending(state);
    state.pendingChar = static_cast<int16_t>(SkipComments(state, &lineEnded));
  } else if (SourceFile* file = ReadableInPlace(state); file != nullptr && PlainByteNext(*file)) {
    state.pendingChar = static_cast<int16_t>(TakeByte(*file));
  } else {
    state.pendingChar = static_cast<int16_t>(SkipComments(state, &lineEnded));
  }
  state.charPending = state.pendingChar != kEndOfInput;
  state.lineEndBeforePending = lineEnded;
  return state.pendingChar;
}

int ReadRawChar(SourceState& state) {
  GuardNoPendingToken(state);
  if (state.charPending) {
    state.charPending = false;
    return state.pendingChar;
  }
  return FetchChar(state);
}

int PeekRawChar(SourceState& state) {
  GuardNoPendingToken(state);
  if (state.charPending) return state.pendingChar;
  state.lineEndBeforePending = false;
  state.pendingChar = static_cast<int16_t>(FetchChar(state));
  state.charPending = state.pendingChar != kEndOfInput;
  return state.pendingChar;
}

void SkipWhitespace(SourceState& state) {
  GuardNoPendingToken(state);
  for (;;) {
    SkipBlanksInBuffer(state);
    if (!IsWhiteSpace(PeekWithComment(state))) return;
    ReadChar(state);
  }
}

std::string_view TakeWordRun(SourceState& state, size_t most) {
  SourceFile* file = ReadableInPlace(state);
  if (file == nullptr) return {};
  const uint8_t* start = file->chunk.get() + file->next;
  size_t n = 0;
  size_t left = std::min(most, file->size - file->next);
  while (n < left && HasClass(start[n], kClassWord)) ++n;
  file->next += n;
  return {reinterpret_cast<const char*>(start), n};
}

// Raw text ends with the line, and a file's end ends its last line: the rest
// of an "@" line at the very end of a library is read there, with the library
// still current (so a library naming itself is still seen as being read), and
// never runs on into the file that included it.
AsmString ReadUntil(SourceState& state, const char* stops) {
  GuardNoPendingToken(state);
  AsmString text;
  size_t stopCount = strlen(stops);
  for (;;) {
    if (!state.charPending && (state.current == nullptr || !HasByte(*state.current))) return text;
    int ch = PeekRawChar(state);
    if (ch == kEndOfInput || (ch != 0 && memchr(stops, ch, stopCount) != nullptr)) return text;
    if (text.length() >= kMaxRawText) ErrorAt(CurrentPosition(state), "Line too long");
    ReadRawChar(state);
    text += static_cast<char>(ch);
  }
}

bool SkipPastWord(SourceState& state, const char* word) {
  size_t length = strlen(word);
  if (length == 0) return true;
  size_t matched = 0;
  for (;;) {
    if (!state.charPending && !state.tokenPending && AtEndOfInput(state)) return false;
    int ch = ReadChar(state);
    int upper = ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
    if (!IsWhiteSpace(ch) && upper == static_cast<uint8_t>(word[matched])) {
      if (++matched == length) return true;
    } else {
      matched = 0;
    }
  }
}

void CloseAll(SourceState& state) {
  while (state.current != nullptr) {
    SourceFile* done = state.current;
    state.current = done->parent;
    delete done;
  }
}

}  // namespace keldra
