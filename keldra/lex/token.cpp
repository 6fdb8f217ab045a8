// The tokenizer: one-character punctuation tokens and words, one token of
// look-ahead, and the tests on words.
#include "keldra/lex/token.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "keldra/base/diagnostics.h"
#include "keldra/lex/char_class.h"
#include "keldra/lex/reader.h"

namespace keldra {
namespace {

struct ReservedWord {
  const char* word;
  size_t length;
};

constexpr ReservedWord kReservedWords[] = {
    {"CODE", 4}, {"ENDC", 4},   {"DATA", 4},   {"ENDD", 4},   {"VARS", 4}, {"ENDV", 4}, {"LAYOUT", 6},
    {"ENDL", 4}, {"ALIASW", 6}, {"ALIASB", 6}, {"VW", 2},     {"VB", 2},   {"ACC", 3},
};

// The longest reserved word; a longer text is none of them.
constexpr size_t kLongestReservedWord = 6;

bool IsWordByte(int ch) { return ch >= 0x21 && ch <= 0x7E; }


// The position of a message the tokenizer raises while it reads: the current
// file and line, or nothing when no file is current.
void StartMessageAtReader(const SourceState& state) {
  if (state.current != nullptr) Msg() << SourcePosition{state.current->tokenName, state.current->line};
}

// Where a token starts: its file and line are taken together, before the
// token is read, since reading a word to its end looks one character past it
// and so leaves a library that ends with the word for the file that
// included it.
SourcePosition TokenStart(const SourceState& state) {
  if (state.current == nullptr) return {"", 0};
  return {state.current->tokenName, state.current->line};
}

void PlaceToken(const SourcePosition& start, Token& token) {
  token.fileName = start.file;
  token.line = start.line;
}

// word = word-byte { word-byte }, up to white space, punctuation, a line
// comment or the end. A line comment ends the word like the line end it
// takes with it: "RTS;done" followed by "NOP" on the next line are two words,
// not RTSNOP. A block comment removes only itself: "EN;--;DC" is ENDC.
void ReadWordTail(SourceState& state, Token& token) {
  // The bulk of a word straight from the file; the loop below then meets
  // its end (or a byte it must refuse) exactly as it would have.
  std::string_view run = TakeWordRun(state, kMaxWordLength - 1);
  token.text.Append(run.data(), static_cast<uint32_t>(run.size()));
  int count = static_cast<int>(run.size());
  for (;;) {
    int ch = PeekWithComment(state);
    if (ch == kEndOfInput || IsWhiteSpace(ch) || IsPunctuation(ch) || state.lineEndBeforePending) return;
    ReadChar(state);
    if (!IsWordByte(ch)) {
      StartMessageAtReader(state);
      Msg() << "Invalid character encountered in identifier: '\\" << ch << "'";
      ErrorEnd();
    }
    token.text += static_cast<char>(ch);
    if (++count > kMaxWordLength - 1) {
      StartMessageAtReader(state);
      Msg() << "Identifier exceeds maximum length";
      ErrorEnd();
    }
  }
}

// "???", the name the listing gives undefined opcodes, is accepted as a
// statement (it assembles as NOP), so a run of up to three '?' is one token
// although '?' is punctuation.
void ReadQuestionMarks(SourceState& state, Token& token) {
  while (token.text.length() < 3 && PeekWithComment(state) == '?' && !state.lineEndBeforePending) {
    ReadChar(state);
    token.text += '?';
  }
}

// A punctuation character that was read ahead as the end of a word is the
// whole next token.
bool TakePendingPunctuation(SourceState& state, Token& token) {
  int ch = state.pendingChar;
  if (!IsPunctuation(ch) || ch == ';' || ch == '?') return false;
  state.charPending = false;
  token.text = static_cast<char>(ch);
  PlaceToken(TokenStart(state), token);
  return true;
}

// The length of the word at text[0] if the byte-by-byte path would end it
// inside the chunk without a message; 0 otherwise (it runs to the chunk's
// end, grows too long, or stops at a comment or a byte it must refuse).
size_t PlainWordLength(const uint8_t* text, size_t left) {
  size_t n = 1;
  while (ByteHasClass(text[n], kClassWord)) ++n;  // the chunk's end byte stops it
  if (n == left || n > kMaxWordLength) return 0;
  return text[n] != ';' && ByteHasClass(text[n], kClassBlank | kClassPunctuation) ? n : 0;
}

// Where the comment that starts at text[i] (a ';') ends, and the line feeds
// it takes; next is 0 when the byte-by-byte path must take it (a
// warning to give, or its end not in the chunk). Before a token a comment is
// white space: a line comment ends with the line end it takes, a block
// comment is removed.
struct CommentEnd {
  size_t next;    ///< the index after the comment, 0 for none
  int32_t lines;  ///< the line feeds it took
};

CommentEnd PastComment(const SourceFile& file, size_t i) {
  const uint8_t* text = file.chunk.get();
  const size_t size = file.size;
  if (i + 1 >= size) return {0, 0};
  if (text[i + 1] != '-') {
    const void* lineFeed = memchr(text + i + 1, '\n', size - i - 1);
    if (lineFeed == nullptr) return {0, 0};
    return {static_cast<size_t>(static_cast<const uint8_t*>(lineFeed) - text) + 1, 1};
  }
  // ";-" up to "-;"; a ";-" inside warns, which the slow path does.
  int32_t lines = 0;
  for (size_t k = i + 2;; ++k) {
    for (; k < size && text[k] != '-' && text[k] != ';'; ++k) lines += text[k] == '\n';
    if (k + 1 >= size || (text[k] == ';' && text[k + 1] == '-')) return {0, 0};
    if (text[k] == '-' && text[k + 1] == ';') return {k + 2, lines};
  }
}

// The token at text[i] of the current file, the blanks and comments before
// it passed over (i and line are where they leave the reader).
[[gnu::always_inline]] inline bool TakeTokenInPlace(SourceState& state, Token& token, size_t i, int32_t line) {
  SourceFile* file = state.current;
  const uint8_t* text = file->chunk.get();
  file->line = line;
  file->next = i;
  const uint8_t first = text[i];
  const uint8_t kind = kCharClasses[first];
  if (i == file->size || (kind == kClassPunctuation && (first == ';' || first == '?'))) return false;
  state.lineEndBeforePending = false;
  if (kind == kClassPunctuation) {
    token.text = static_cast<char>(first);
    file->next = i + 1;
    token.fileName = file->tokenName;
    token.line = line;
    return true;
  }
  if (kind != kClassWord) return false;
  size_t n = PlainWordLength(text + i, file->size - i);
  if (n == 0) return false;
  token.text.AssignPadded(reinterpret_cast<const char*>(text + i), static_cast<uint32_t>(n));
  token.fileName = file->tokenName;
  token.line = line;
  file->next = i + n;
  state.pendingChar = static_cast<int16_t>(TakeByte(*file));
  state.charPending = true;
  return true;
}

// ScanInPlace from a ';' at text[i]: the comments and blanks that follow,
// then the token. Kept out of the common path, which then calls nothing.
[[gnu::noinline]] bool ScanPastComments(SourceState& state, Token& token, size_t i, int32_t line) {
  const SourceFile& file = *state.current;
  const uint8_t* text = file.chunk.get();
  while (text[i] == ';') {
    CommentEnd comment = PastComment(file, i);
    if (comment.next == 0) break;
    i = comment.next;
    line += comment.lines;
    for (; ByteHasClass(text[i], kClassBlank); ++i) line += text[i] == '\n';  // the end byte stops it
  }
  return TakeTokenInPlace(state, token, i, line);
}

// The common token in one sweep over the current chunk: the blanks and
// comments before it, then a punctuation character, or a word with the byte
// after it left pending. Everything ends as the byte-by-byte path below would
// leave it; when that path has more to do (a comment it must warn about or
// whose end is not in the chunk, the chunk's end, a byte to refuse, a word
// too long, a '?') this returns false having taken at most the blanks and
// comments, which that path would take first as well.
[[gnu::always_inline]] inline bool ScanInPlace(SourceState& state, Token& token) {
  if (state.charPending && !IsWhiteSpace(state.pendingChar)) return TakePendingPunctuation(state, token);
  state.charPending = false;  // a pending blank, taken as ReadChar would take it
  SourceFile* file = state.current;
  if (file == nullptr || file->pushedBack >= 0) return false;
  const uint8_t* text = file->chunk.get();
  size_t i = file->next;
  int32_t line = file->line;
  for (; ByteHasClass(text[i], kClassBlank); ++i) line += text[i] == '\n';  // the end byte stops it
  if (text[i] == ';') return ScanPastComments(state, token, i, line);
  return TakeTokenInPlace(state, token, i, line);
}

// The token byte by byte, for whatever ScanInPlace left: the blanks and
// comments before it, then the token itself. `token` is empty on entry.
[[gnu::noinline]] void ScanSlowly(SourceState& state, Token& token) {
  SkipWhitespace(state);
  const SourcePosition start = TokenStart(state);
  int ch = ReadChar(state);
  if (ch == kEndOfInput) return;
  if (IsPunctuation(ch) || IsWordByte(ch)) {
    token.text = static_cast<char>(ch);
    if (ch == '?') ReadQuestionMarks(state, token);
    if (!IsPunctuation(ch)) ReadWordTail(state, token);
    PlaceToken(start, token);
    return;
  }
  StartMessageAtReader(state);
  Msg() << "Invalid character encountered in file: " << QuoteChar{static_cast<uint8_t>(ch)};
  ErrorEnd();
}

// ScanPendingToken's byte-by-byte path, from a fresh token.
[[gnu::noinline]] const Token& ScanPendingSlowly(SourceState& state) {
  Token& token = state.pendingToken;
  token.text.Clear();
  token.fileName = "";
  token.line = 0;
  ScanSlowly(state, token);
  state.tokenPending = true;
  return token;
}

}  // namespace

const Token& ScanPendingToken(SourceState& state) {
  if (ScanInPlace(state, state.pendingToken)) {
    state.tokenPending = true;
    return state.pendingToken;
  }
  return ScanPendingSlowly(state);
}

Token ScanNextToken(SourceState& state) {
  ScanPendingToken(state);
  state.tokenPending = false;
  return state.pendingToken;
}

bool IsPunctuation(int ch) {
  return (ch >= 0x21 && ch <= 0x2F) || (ch >= 0x3A && ch <= 0x40) || (ch >= 0x5B && ch <= 0x5E) ||
         (ch >= 0x7B && ch <= 0x7E);
}

bool IsIdentStart(int ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_'; }

namespace {

// 1 for the bytes that may start a name, 2 for those that may follow.
constexpr std::array<uint8_t, 256> MakeIdentTable() {
  std::array<uint8_t, 256> table{};
  for (int ch = 0; ch < 256; ++ch) {
    const bool start = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
    table[ch] = static_cast<uint8_t>((start ? 1 : 0) | (start || (ch >= '0' && ch <= '9') ? 2 : 0));
  }
  return table;
}

constexpr std::array<uint8_t, 256> kIdentBytes = MakeIdentTable();

}  // namespace

bool IsValidIdentifier(const char* text) {
  if ((kIdentBytes[static_cast<uint8_t>(text[0])] & 1) == 0) return false;
  for (const char* p = text + 1; *p != '\0'; ++p) {
    if ((kIdentBytes[static_cast<uint8_t>(*p)] & 2) == 0) return false;
  }
  return true;
}

bool IsReservedWord(const char* text) {
  // Every label definition asks: most texts fail on their length or their
  // first letter, and a label's name is measured no further than a word.
  size_t length = 0;
  while (length <= kLongestReservedWord && text[length] != '\0') ++length;
  if (length > kLongestReservedWord) return false;
  char first = FoldedUpper(text[0]);
  for (const ReservedWord& reserved : kReservedWords) {
    if (reserved.length == length && first == reserved.word[0] && EqualNoCase(text, reserved.word)) return true;
  }
  return false;
}

}  // namespace keldra
