// kit-whole-file-probe: the kit's whole-file writer cut short from outside, for the Windows
// build under wine (tools/windows/test.sh), where Ctrl-C comes through the console's control
// handler rather than a signal.
//
//   kit-whole-file-probe FILE
//
// Starts writing FILE whole, writes part of it, and waits 20 seconds for Ctrl-C (under wine:
// SIGINT to the process). Ctrl-C must end the process with whatever status the system's own
// handler gives (wine's gives 0) and leave FILE as it was, with nothing beside it; status 3
// means it never came and the file was written, 4 that the write could not start.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/files/whole_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kit-whole-file-probe FILE\n");
    return 2;
  }
  platform::WholeFile file = platform::BeginWholeFile(argv[1], platform::FileKind::kText);
  if (file.out == nullptr) return 4;
  std::fputs("the new file, half of it\n", file.out);
  std::fflush(file.out);
  std::this_thread::sleep_for(std::chrono::seconds(20));
  std::string error;
  platform::FinishWholeFile(file, error);
  return 3;
}
