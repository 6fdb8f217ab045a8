// c64run's messages: one line each on standard error, so that a script can pick them out.
#include "c64/run/messages.h"

#include <cstdio>

namespace c64 {

bool Fail(const std::string& message) {
  std::fprintf(stderr, "c64run: %s\n", message.c_str());
  return false;
}

void PrintEachLine(const std::string& lines) {
  for (size_t at = 0; at < lines.size();) {
    const size_t end = lines.find('\n', at);
    Fail(lines.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
}

bool CannotWrite(std::string& error) {
  error = "cannot write " + error;
  return false;
}

}  // namespace c64
