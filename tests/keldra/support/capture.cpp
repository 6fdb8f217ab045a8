// Fork, redirect, run, collect.
#include "tests/keldra/support/capture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "keldra/base/channels.h"

namespace keldra::testing {
namespace {

std::string ReadAll(FILE* file) {
  std::string text;
  rewind(file);
  char chunk[4096];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  fclose(file);
  return text;
}

}  // namespace

Captured RunCaptured(const std::function<void()>& body) {
  fflush(stdout);
  fflush(stderr);
  FILE* out = tmpfile();
  FILE* console = tmpfile();
  Captured result;
  pid_t child = fork();
  if (child == 0) {
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(console), STDERR_FILENO);
    body();
    // The channels' own buffers first: the tests print after the code they run.
    Flush(Channel::Stdout);
    Flush(Channel::Console);
    fflush(stdout);
    fflush(stderr);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  result.out = ReadAll(out);
  result.console = ReadAll(console);
  return result;
}

}  // namespace keldra::testing
