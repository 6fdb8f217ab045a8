// Running build/bin/keldra on the manuals' examples.
#include "keldra_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace docs {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Outcome RunKeldra(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  const std::filesystem::path out = dir / ".stdout", console = dir / ".console";
  std::vector<std::string> argv{"keldra"};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    if (!freopen(out.c_str(), "wb", stdout) || !freopen(console.c_str(), "wb", stderr)) _exit(127);
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    execv(KELDRA_BIN, pointers.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(console)};
}

std::string Hex(const std::string& bytes) {
  std::string text;
  char pair[4];
  for (unsigned char b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X ", b);
    text += pair;
  }
  return text;
}

bool ParseHex(const std::string& text, std::string& bytes) {
  std::istringstream in(text);
  for (std::string pair; in >> pair;) {
    if (pair.size() != 2 || !isxdigit(static_cast<unsigned char>(pair[0])) ||
        !isxdigit(static_cast<unsigned char>(pair[1]))) {
      return false;
    }
    bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
  }
  return true;
}

}  // namespace docs
