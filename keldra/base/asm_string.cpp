// AsmString and its storage rule.
#include "keldra/base/asm_string.h"

#include <cstdlib>
#include <cstring>

#include "keldra/base/diagnostics.h"
#include "keldra/base/name_string.h"

namespace keldra {
namespace {

constexpr uint16_t kStep = 10;

[[noreturn]] void LengthExceeded() {
  Msg() << "String length exceeded";
  InternalErrorEnd();
}

[[noreturn]] void InvalidIndex() {
  Msg() << "Invalid string index";
  InternalErrorEnd();
}

}  // namespace

AsmString::AsmString() : AsmString("") {}

AsmString::AsmString(const char* text)
    : text_(static_cast<char*>(std::malloc(1))), length_(0), capacity_(1), step_(kStep) {
  if (text_ == nullptr) ReportOutOfMemory();
  text_[0] = '\0';
  Assign(text, static_cast<uint32_t>(strlen(text)));
}

AsmString::AsmString(const NameString& name) : AsmString(name.c_str()) {}

AsmString::AsmString(char ch) : AsmString("") { *this = ch; }

AsmString::AsmString(const AsmString& other) : AsmString(other.c_str()) {
  step_ = other.step_;
  SetLength(length_);
}

AsmString::~AsmString() { std::free(text_); }

AsmString& AsmString::operator=(const AsmString& other) {
  if (this != &other) {
    step_ = other.step_;
    Assign(other.text_, other.length_);
  }
  return *this;
}

AsmString& AsmString::operator=(const char* text) {
  if (text != text_) Assign(text, static_cast<uint32_t>(strlen(text)));
  return *this;
}

AsmString& AsmString::operator=(char ch) {
  char text[2] = {ch, '\0'};
  Assign(text, 1);
  return *this;
}

AsmString& AsmString::operator+=(const char* text) {
  if (text >= text_ && text < text_ + capacity_) {
    AsmString copy(text);
    return *this += copy.c_str();
  }
  uint32_t old = length_;
  uint32_t added = static_cast<uint32_t>(strlen(text));
  SetLength(old + added);
  memmove(text_ + old, text, added);
  text_[length_] = '\0';
  return *this;
}

AsmString& AsmString::operator+=(char ch) {
  uint32_t old = length_;
  SetLength(old + 1);
  text_[old] = ch;
  text_[length_] = '\0';
  return *this;
}

void AsmString::Truncate(int n) {
  if (n >= 0 && n < length_) SetLength(static_cast<uint32_t>(n));
}

void AsmString::Insert(char ch, int i) {
  if (i < 0 || i > length_) InvalidIndex();
  uint32_t old = length_;
  SetLength(old + 1);
  memmove(text_ + i + 1, text_ + i, old - i);
  text_[i] = ch;
  text_[length_] = '\0';
}

void AsmString::Delete(int i) {
  if (i < 0 || i >= length_) InvalidIndex();
  memmove(text_ + i, text_ + i + 1, length_ - i - 1);
  SetLength(length_ - 1u);
}

void AsmString::StripExtension() {
  for (int i = length_ - 1; i >= 1; --i) {
    if (text_[i] == '.') {
      SetLength(static_cast<uint32_t>(i));
      return;
    }
  }
}

uint32_t AsmString::CountLines() const {
  uint32_t lines = 1;
  for (uint16_t i = 0; i < length_; ++i) lines += text_[i] == '\n';
  return lines;
}

// Applies the storage rule for a new length; the block moves when its size
// changes, and a NUL stands at the new end.
void AsmString::SetLength(uint32_t length) {
  // The block's size must fit the 16-bit capacity: with a step of 10 that
  // is 65529 characters, room for a raw line of the reader's 65000 and a
  // ".LIB" after it.
  uint32_t wanted = (length / step_ + 1) * step_ + 2;
  if (wanted > UINT16_MAX) LengthExceeded();
  if (wanted != capacity_) {
    char* moved = static_cast<char*>(std::realloc(text_, wanted));
    if (moved == nullptr) ReportOutOfMemory();
    text_ = moved;
    capacity_ = static_cast<uint16_t>(wanted);
  }
  length_ = static_cast<uint16_t>(length);
  text_[length_] = '\0';
}

void AsmString::Assign(const char* text, uint32_t length) {
  // The source may live inside this string's own block, which SetLength can
  // move: copy it out first when it does.
  if (text >= text_ && text < text_ + capacity_) {
    AsmString copy(text);
    Assign(copy.text_, length);
    return;
  }
  SetLength(length);
  memcpy(text_, text, length);
  text_[length_] = '\0';
}

AsmString operator+(const AsmString& left, const AsmString& right) {
  AsmString result(left);
  result += right.c_str();
  return result;
}

AsmString operator+(const AsmString& left, const char* right) {
  AsmString result(left);
  result += right;
  return result;
}

AsmString operator+(const AsmString& left, char right) {
  AsmString result(left);
  result += right;
  return result;
}

}  // namespace keldra
