// The program run through execv in a captured child.
#include "tests/keldra/support/run_program.h"

#include <unistd.h>

namespace keldra::testing {

Captured RunProgram(const std::string& program, const std::vector<std::string>& args) {
  return RunCaptured([&] {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  });
}

std::string UpperCase(std::string text) {
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  }
  return text;
}

}  // namespace keldra::testing
