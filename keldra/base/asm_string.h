// AsmString: a growable heap text with a fixed storage rule.
#pragma once
#include <cstdint>

namespace keldra {

class NameString;

/// A heap text used for file names and other text of no small bound. Its
/// block is always (length / step + 1) * step + 2 bytes, so it grows and
/// shrinks in steps of 10 characters; allocation failure ends the run with the
/// out-of-memory report.
class AsmString {
 public:
  /// The empty text.
  AsmString();
  /// A copy of a NUL-terminated text.
  AsmString(const char* text);  // NOLINT: converts like a string literal
  /// A copy of a name's characters.
  explicit AsmString(const NameString& name);
  /// A text of one character.
  explicit AsmString(char ch);
  /// A copy with the same characters and step.
  AsmString(const AsmString& other);
  ~AsmString();

  /// Takes the other's characters, length and step.
  AsmString& operator=(const AsmString& other);
  /// Takes the characters; the step stays.
  AsmString& operator=(const char* text);
  /// Becomes a text of one character.
  AsmString& operator=(char ch);

  /// Appends a text (how ".ASM", ".PRG" and ".LIB" are added to names).
  AsmString& operator+=(const char* text);
  /// Appends one character.
  AsmString& operator+=(char ch);

  /// Cuts the text to n characters when 0 <= n < length; otherwise nothing.
  void Truncate(int n);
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
  /// Size of the heap block in bytes.
  uint16_t capacity() const { return capacity_; }
  /// Growth step of the storage rule.
  uint16_t step() const { return step_; }
  /// The character at index i (i < length).
  char operator[](int i) const { return text_[i]; }

 private:
  void SetLength(uint32_t length);
  void Assign(const char* text, uint32_t length);

  char* text_;
  uint16_t length_;
  uint16_t capacity_;
  uint16_t step_;
};

/// A copy of the left side with the right side appended.
AsmString operator+(const AsmString& left, const AsmString& right);
/// A copy of the left side with the text appended.
AsmString operator+(const AsmString& left, const char* right);
/// A copy of the left side with the character appended.
AsmString operator+(const AsmString& left, char right);

}  // namespace keldra
