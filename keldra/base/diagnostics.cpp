// The terminators print a composed message in its fixed form.
#include "keldra/base/diagnostics.h"

#include <cstdio>
#include <cstdlib>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"

namespace keldra {
namespace {

void (*runEnd)(int status) = nullptr;

// Where a user who finds a bug in the assembler is asked to send it.
constexpr const char* kBugContact = "the kit's issue tracker";

void WriteOut(const std::string& text) {
  Write(Channel::Stdout, text.data(), text.size());
}

[[noreturn]] void EndWithLineFeedOnConsole() {
  Flush(Channel::Stdout);
  Write(Channel::Console, "\n");
  Flush(Channel::Console);
  if (runEnd != nullptr) runEnd(1);
  std::exit(1);
}

}  // namespace

MessageStream& MessageStream::operator<<(const char* text) {
  text_ += text;
  return *this;
}

MessageStream& MessageStream::operator<<(const std::string& text) {
  text_ += text;
  return *this;
}

MessageStream& MessageStream::operator<<(char ch) {
  text_ += ch;
  return *this;
}

MessageStream& MessageStream::operator<<(int number) {
  return *this << static_cast<long long>(number);
}

MessageStream& MessageStream::operator<<(unsigned number) {
  return *this << static_cast<unsigned long long>(number);
}

MessageStream& MessageStream::operator<<(long long number) {
  text_ += std::to_string(number);
  return *this;
}

MessageStream& MessageStream::operator<<(unsigned long long number) {
  text_ += std::to_string(number);
  return *this;
}

MessageStream& MessageStream::operator<<(SourcePosition position) {
  return *this << '[' << position.file << ':' << position.line << "] ";
}

MessageStream& MessageStream::operator<<(QuoteChar quoted) {
  static const char kHex[] = "0123456789abcdef";
  text_ += '\'';
  uint8_t ch = quoted.ch;
  if (ch >= 0x20 && ch <= 0x7E) {
    text_ += static_cast<char>(ch);
  } else {
    text_ += "\\x";
    if (ch >= 16) text_ += kHex[ch >> 4];
    text_ += kHex[ch & 15];
  }
  text_ += '\'';
  return *this;
}

MessageStream& Msg() { return Context().message; }

void SetRunEnd(void (*end)(int status)) { runEnd = end; }

void ErrorEnd() {
  Flush(Channel::Console);
  WriteOut("\n\nERROR: " + Msg().Text() + "\n");
  EndWithLineFeedOnConsole();
}

void WarningEnd() {
  ++Context().warningsIssued;
  if (!Context().noWarnings) {
    Flush(Channel::Console);
    WriteOut("\nWARNING: " + Msg().Text());
    Flush(Channel::Stdout);
  }
  Msg().Clear();
}

void InternalErrorEnd() {
  Flush(Channel::Console);
  std::string text = "\n\nPROGRAM BUG: " + Msg().Text() + "\n";
  text += "\nCongratulations!  You found a bug in KELDRA!  If you would like\n";
  text += "to see the problem fixed, e-mail a copy of the .ASM file which caused\n";
  text += "the foul-up, the KELDRA version number (";
  text += kVersion;
  text += "), and any\nhelpful comments to ";
  text += kBugContact;
  text += ".  Thanks!\n";
  WriteOut(text);
  EndWithLineFeedOnConsole();
}

void ReportOutOfMemory() {
  Flush(Channel::Console);
  Write(Channel::Stdout, "\n\nERROR: Out of memory\n");
  EndWithLineFeedOnConsole();
}

void ErrorAt(SourcePosition position, const std::string& text) {
  Msg() << position << text;
  ErrorEnd();
}

}  // namespace keldra
