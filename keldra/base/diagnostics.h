// Messages: one shared stream, three terminators, the position prefix.
#pragma once
#include <cstdint>
#include <string>

namespace keldra {

/// The program's version and date, as the banner, version line and bug
/// report print them.
inline constexpr const char* kVersion = "1.49b";
inline constexpr const char* kVersionDate = "Mar 11 1997";

/// A place in the source: a file name as opened (as found on disk) and a line
/// counted from 1. The end of input has the empty name and line 0.
struct SourcePosition {
  const char* file;
  int32_t line;
};

/// One character shown in apostrophes, with bytes outside 0x20..0x7E as \x
/// and lower-case hexadecimal.
struct QuoteChar {
  uint8_t ch;
};

/// The one growable text on which every message is composed before a
/// terminator prints it.
class MessageStream {
 public:
  /// Appends text as it is.
  MessageStream& operator<<(const char* text);
  /// Appends text as it is.
  MessageStream& operator<<(const std::string& text);
  /// Appends one character.
  MessageStream& operator<<(char ch);
  /// Appends a number in decimal, '-' when negative, no padding.
  MessageStream& operator<<(int number);
  /// Appends a number in decimal, no padding.
  MessageStream& operator<<(unsigned number);
  /// Appends a number in decimal, '-' when negative, no padding.
  MessageStream& operator<<(long long number);
  /// Appends a number in decimal, no padding.
  MessageStream& operator<<(unsigned long long number);
  /// Appends "[file:line] ".
  MessageStream& operator<<(SourcePosition position);
  /// Appends the quoted character.
  MessageStream& operator<<(QuoteChar quoted);

  /// The text composed so far.
  const std::string& Text() const { return text_; }
  /// Starts an empty message.
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

/// The message stream of the run.
MessageStream& Msg();

/// Replaces how a failed run ends (normally the process exits with the
/// status). The replacement must not return; the fuzz target uses it to go
/// on with its next input in the same process.
void SetRunEnd(void (*end)(int status));

/// Prints the composed message as an error and ends the process, status 1.
[[noreturn]] void ErrorEnd();

/// Prints the composed message as a warning unless the run's switches say
/// /W, then empties
/// the stream.
void WarningEnd();

/// Prints the composed message as an internal error with the request to
/// report it, and ends the process, status 1.
[[noreturn]] void InternalErrorEnd();

/// Prints the fixed out-of-memory error and ends the process, status 1.
[[noreturn]] void ReportOutOfMemory();

/// Shorthand: compose "[file:line] " + text and end as an error.
[[noreturn]] void ErrorAt(SourcePosition position, const std::string& text);

}  // namespace keldra
