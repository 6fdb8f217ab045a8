// NameString and the case-blind comparison.
#include "keldra/base/name_string.h"

#include <cstring>

#include "keldra/base/asm_string.h"
#include "keldra/base/diagnostics.h"

namespace keldra {

NameString::NameString(const char* text) { Assign(text, static_cast<uint32_t>(strlen(text))); }

NameString::NameString(const AsmString& text) { Assign(text.c_str(), text.length()); }

NameString::NameString(char ch) {
  char text[2] = {ch, '\0'};
  Assign(text, 1);
}

NameString& NameString::operator=(const char* text) {
  if (text != text_) Assign(text, static_cast<uint32_t>(strlen(text)));
  return *this;
}

NameString& NameString::operator=(char ch) {
  char text[2] = {ch, '\0'};
  Assign(text, 1);
  return *this;
}

NameString& NameString::operator+=(char ch) {
  CheckLength(length_ + 1u);
  text_[length_++] = ch;
  text_[length_] = '\0';
  return *this;
}

NameString& NameString::operator+=(const char* text) {
  Append(text, static_cast<uint32_t>(strlen(text)));
  return *this;
}

void NameString::Truncate(uint16_t n) {
  if (n < length_) {
    length_ = n;
    text_[n] = '\0';
  }
}

void NameString::Insert(char ch, int i) {
  if (i < 0 || i > length_) {
    Msg() << "Invalid string index";
    InternalErrorEnd();
  }
  CheckLength(length_ + 1u);
  memmove(text_ + i + 1, text_ + i, length_ - i + 1u);
  text_[i] = ch;
  ++length_;
}

void NameString::Delete(int i) {
  if (i < 0 || i >= length_) {
    Msg() << "Invalid string index";
    InternalErrorEnd();
  }
  memmove(text_ + i, text_ + i + 1, length_ - i);
  --length_;
}

void NameString::StripExtension() {
  for (int i = length_ - 1; i >= 1; --i) {
    if (text_[i] == '.') {
      Truncate(static_cast<uint16_t>(i));
      return;
    }
  }
}

uint32_t NameString::CountLines() const {
  uint32_t lines = 1;
  for (uint16_t i = 0; i < length_; ++i) lines += text_[i] == '\n';
  return lines;
}

void NameString::Assign(const char* text, uint32_t length) {
  CheckLength(length);
  memmove(text_, text, length);
  length_ = static_cast<uint16_t>(length);
  text_[length_] = '\0';
}

void NameString::CheckLength(uint32_t length) const {
  if (length > kNameCapacity) ReportTooLong();
}

void NameString::ReportTooLong() {
  Msg() << "String length exceeded";
  InternalErrorEnd();
}

NameString operator+(const NameString& left, const NameString& right) {
  NameString result(left);
  result += right.c_str();
  return result;
}

NameString operator+(const NameString& left, const char* right) {
  NameString result(left);
  result += right;
  return result;
}

NameString operator+(const NameString& left, char right) {
  NameString result(left);
  result += right;
  return result;
}

bool EqualNoCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (*a == *b) {  // names are mostly written alike: fold only where they differ
      if (*a == '\0') return true;
      continue;
    }
    if (FoldedUpper(*a) != FoldedUpper(*b)) return false;
  }
}

}  // namespace keldra
