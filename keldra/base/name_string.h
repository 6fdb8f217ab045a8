// NameString: an inline text of at most 39 characters, for names and tokens.
#pragma once
#include <cstdint>
#include <cstring>

#include "keldra/base/letter_case.h"

namespace keldra {

class AsmString;

/// Capacity of a NameString in characters (39, not 40).
inline constexpr uint16_t kNameCapacity = 39;

/// An inline text for token texts and the names of blocks, labels and
/// aliases. Every operation that would make it 40 characters or longer is
/// the internal error "String length exceeded", raised before anything is
/// written.
class NameString {
 public:
  /// The empty name.
  NameString() { text_[0] = '\0'; }
  /// A copy of a NUL-terminated text.
  NameString(const char* text);  // NOLINT: converts like a string literal
  /// A copy of an AsmString's characters.
  explicit NameString(const AsmString& text);
  /// A name of one character.
  explicit NameString(char ch);

  /// Takes the characters of a text.
  NameString& operator=(const char* text);
  /// Becomes a name of one character.
  NameString& operator=(char ch);
  /// Appends one character (the tokenizer's way of building a word).
  NameString& operator+=(char ch);
  /// Appends a text.
  NameString& operator+=(const char* text);
  /// Appends n characters of a text.
  void Append(const char* text, uint32_t n) {
    if (length_ + n > kNameCapacity) ReportTooLong();
    for (uint32_t i = 0; i < n; ++i) text_[length_ + i] = text[i];  // forward: safe for this name's own text
    length_ = static_cast<uint16_t>(length_ + n);
    text_[length_] = '\0';
  }

  /// How many bytes AssignPadded reads from its text, whatever n is.
  static constexpr uint32_t kPaddedRead = kNameCapacity + 1;

  /// Becomes the n characters (n < kPaddedRead) of a text outside this name
  /// that can be read kPaddedRead bytes far: the tokenizer's way of taking a
  /// word straight from a file's text, one fixed-size copy with no call.
  void AssignPadded(const char* text, uint32_t n) {
    if (n >= kPaddedRead) ReportTooLong();
    memcpy(text_, text, kPaddedRead);
    length_ = static_cast<uint16_t>(n);
    text_[length_] = '\0';
  }

  /// Becomes the empty name.
  void Clear() {
    length_ = 0;
    text_[0] = '\0';
  }
  /// Cuts to n characters when n < length.
  void Truncate(uint16_t n);
  /// Inserts ch at index i (0..length), else the "Invalid string index" bug.
  void Insert(char ch, int i);
  /// Removes the character at index i (0..length-1), else the internal error.
  void Delete(int i);
  /// Cuts the text at its last '.', never looking at position 0.
  void StripExtension();
  /// 1 plus the number of line feeds.
  uint32_t CountLines() const;

  /// The characters, NUL-terminated.
  const char* c_str() const { return text_; }
  /// Number of characters.
  uint16_t length() const { return length_; }
  /// True for the empty name.
  bool empty() const { return length_ == 0; }
  /// True when the text is exactly ch (not NUL): one two-byte compare, as the
  /// parsers ask it of nearly every token.
  bool IsOneChar(char ch) const {
    uint16_t firstTwo;
    memcpy(&firstTwo, text_, sizeof firstTwo);
    return ch != '\0' && firstTwo == OneCharText(ch);
  }

  /// The character at index i (i < length).
  char operator[](int i) const { return text_[i]; }

 private:
  // The first two bytes of the text ch followed by its NUL, read as one number.
  static uint16_t OneCharText(char ch) {
    const char bytes[2] = {ch, '\0'};
    uint16_t value;
    memcpy(&value, bytes, sizeof value);
    return value;
  }

  void Assign(const char* text, uint32_t length);
  void CheckLength(uint32_t length) const;
  [[noreturn]] static void ReportTooLong();

  char text_[kNameCapacity + 2];
  uint16_t length_ = 0;
};

/// A copy of the left side with the right side appended.
NameString operator+(const NameString& left, const NameString& right);
/// A copy of the left side with the text appended.
NameString operator+(const NameString& left, const char* right);
/// A copy of the left side with the character appended.
NameString operator+(const NameString& left, char right);

/// True when both names are the same bytes, case included: compared in line,
/// for the look-ups that try the likely record before searching a table.
inline bool SameBytes(const NameString& a, const NameString& b) {
  const uint16_t length = a.length();
  if (length != b.length()) return false;
  const char* x = a.c_str();
  const char* y = b.c_str();
  for (uint16_t i = 0; i < length; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

/// True when both texts have the same length and characters, a-z counting
/// as A-Z (FoldedUpper): the comparison behind every keyword, switch and name test.
bool EqualNoCase(const char* a, const char* b);

}  // namespace keldra
