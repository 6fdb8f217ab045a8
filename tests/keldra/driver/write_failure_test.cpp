// Writes that fail: the run ends with its own status and messages, never
// killed by the signal the system would send for a closed pipe or a file
// grown past the size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

constexpr const char* kGood = "LAYOUT $0801: main ENDL CODE main LDA #0 RTS ENDC\n";
constexpr const char* kBad = "LAYOUT $0801: main ENDL CODE main LDA #0 RTS ENDC X\n";

// Runs "keldra P.ASM /Q" with stdout and stderr as given (-1 for files),
// after prepare() in the child; returns the exit status, or 128 + the signal.
template <typename Prepare>
int RunChild(int out, Prepare prepare) {
  pid_t child = fork();
  if (child == 0) {
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
    } else {
      freopen("out.txt", "wb", stdout);
    }
    freopen("console.txt", "wb", stderr);
    prepare();
    execl(KELDRA_BINARY, "keldra", "P.ASM", "/Q", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(WriteFailure, StandardOutputNobodyReads) {
  struct Case {
    const char* what;
    const char* source;
    int status;
  } cases[] = {{"a complete run", kGood, 0}, {"a run that ends in an error", kBad, 1}};
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    dir.Write("P.ASM", c.source);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    EXPECT_EQ(RunChild(ends[1], [] {}), c.status) << c.what;
    close(ends[1]);
  }
}

TEST(WriteFailure, ProgramFilePastTheSizeLimitIsAWriteError) {
  testing::ScratchDir dir;
  std::string rows;
  for (int i = 0; i < 100; ++i) rows += "$EA $EA $EA $EA $EA $EA $EA $EA $EA $EA\n";
  dir.Write("P.ASM", "LAYOUT $0801: main ENDL DATA main\n" + rows + "ENDD\n");
  int status = RunChild(-1, [] {
    struct rlimit limit = {512, 512};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(dir.Read("out.txt"), "\n\nERROR: Error writing to output file \"P.PRG\"\n");
  EXPECT_EQ(dir.Read("console.txt"), "KELDRA: Now assembling P.ASM...\n");
  // The part written went with the new file it was written to.
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/P.PRG"));
}

}  // namespace
}  // namespace keldra
