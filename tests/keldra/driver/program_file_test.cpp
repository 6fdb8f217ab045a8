// The program file is replaced whole or not at all: an interrupt in the middle of the write, a
// write that fails, or a second run writing the same name at once leaves the older file as it
// was or the new one complete, never a mixture, and never a stray file beside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/keldra/support/run_program.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

namespace fs = std::filesystem;

// A program of 20,000 bytes (two chunks of the write), and an older file of another length.
std::string BigSource() {
  std::string rows;
  for (int i = 0; i < 2000; ++i) rows += "$EA $EA $EA $EA $EA $EA $EA $EA $EA $EA\n";
  return "LAYOUT $0801: main ENDL DATA main\n" + rows + "ENDD\n";
}
const std::string kNewFile = "\x01\x08" + std::string(20000, '\xEA');
const std::string kOldFile = std::string(30000, 'U');

std::set<std::string> FilesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// Runs keldra P.ASM /Q under strace, which sends the signal as the run makes its second write:
// the first is the progress line, the second the program file's load address, so the signal
// comes with the program file begun. Returns the exit status, or 128 + the ending signal.
int RunInterrupted(const char* signal) {
  pid_t child = fork();
  if (child == 0) {
    freopen("out.txt", "wb", stdout);
    freopen("console.txt", "wb", stderr);
    std::string inject = std::string("inject=write:signal=") + signal + ":when=2";
    execlp("strace", "strace", "-o", "/dev/null", "-e", "trace=write", "-e", inject.c_str(), KELDRA_BINARY, "P.ASM",
           "/Q", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool HaveStrace() { return std::system("strace -V >/dev/null 2>&1") == 0; }

TEST(ProgramFile, AnInterruptDuringTheWriteLeavesTheOlderFile) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is not installed (tools/install-deps.sh installs it)";
  struct Case {
    const char* what;
    const char* signal;
    int status;
    const char* console;
  } cases[] = {
      {"Ctrl-C", "INT", 0, "KELDRA: Now assembling P.ASM...\n[CTRL-C Pressed]\n"},
      {"SIGTERM", "TERM", 128 + SIGTERM, "KELDRA: Now assembling P.ASM..."},
      {"SIGHUP", "HUP", 128 + SIGHUP, "KELDRA: Now assembling P.ASM..."},
  };
  for (const Case& c : cases) {
    for (bool older : {true, false}) {
      testing::ScratchDir dir;
      dir.Write("P.ASM", BigSource());
      if (older) dir.Write("P.PRG", kOldFile);
      EXPECT_EQ(RunInterrupted(c.signal), c.status) << c.what;
      EXPECT_EQ(dir.Read("console.txt"), c.console) << c.what;
      EXPECT_EQ(dir.Read("out.txt"), "") << c.what;
      std::set<std::string> expected = {"P.ASM", "out.txt", "console.txt"};
      if (older) expected.insert("P.PRG");
      EXPECT_EQ(FilesIn(dir.path()), expected) << c.what << (older ? ", with an older file" : "");
      if (older) {
        EXPECT_TRUE(dir.Read("P.PRG") == kOldFile) << c.what << ": the older file was changed";
      }
    }
  }
}

TEST(ProgramFile, AWriteThatFailsLeavesTheOlderFile) {
  testing::ScratchDir dir;
  dir.Write("P.ASM", BigSource());
  dir.Write("P.PRG", kOldFile);
  pid_t child = fork();
  if (child == 0) {
    freopen("out.txt", "wb", stdout);
    freopen("console.txt", "wb", stderr);
    struct rlimit limit = {512, 512};
    setrlimit(RLIMIT_FSIZE, &limit);
    execl(KELDRA_BINARY, "keldra", "P.ASM", "/Q", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_EQ(dir.Read("out.txt"), "\n\nERROR: Error writing to output file \"P.PRG\"\n");
  EXPECT_EQ(FilesIn(dir.path()), (std::set<std::string>{"P.ASM", "P.PRG", "out.txt", "console.txt"}));
  EXPECT_TRUE(dir.Read("P.PRG") == kOldFile) << "the older file was changed";
}

TEST(ProgramFile, ReplacesTheOlderFileWhole) {
  testing::ScratchDir dir;
  dir.Write("P.ASM", "LAYOUT $0801: main ENDL CODE main RTS ENDC\n");
  dir.Write("p.prg", kOldFile);  // found without regard to case, and replaced under its own name
  chmod((dir.path() + "/p.prg").c_str(), 0640);
  testing::Captured run = testing::RunProgram(KELDRA_BINARY, {"P.ASM", "/Q"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(dir.Read("p.prg"), std::string("\x01\x08\x60", 3));
  EXPECT_EQ(FilesIn(dir.path()), (std::set<std::string>{"P.ASM", "p.prg"}));
  struct stat info;
  ASSERT_EQ(stat((dir.path() + "/p.prg").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u) << "the older file's permissions";
}

TEST(ProgramFile, ALinkKeepsPointingWhereItDid) {
  testing::ScratchDir dir;
  dir.Write("P.ASM", "LAYOUT $0801: main ENDL CODE main RTS ENDC\n");
  dir.Write("out/real.prg", kOldFile);
  ASSERT_EQ(symlink("out/real.prg", (dir.path() + "/P.PRG").c_str()), 0);
  testing::Captured run = testing::RunProgram(KELDRA_BINARY, {"P.ASM", "/Q"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(fs::is_symlink(dir.path() + "/P.PRG"));
  EXPECT_EQ(dir.Read("out/real.prg"), std::string("\x01\x08\x60", 3));
  EXPECT_EQ(FilesIn(dir.path() + "/out"), (std::set<std::string>{"real.prg"}));
}

TEST(ProgramFile, AFolderOfThatNameCannotBeReplaced) {
  testing::ScratchDir dir;
  dir.Write("P.ASM", "LAYOUT $0801: main ENDL CODE main RTS ENDC\n");
  fs::create_directory(dir.path() + "/P.PRG");
  testing::Captured run = testing::RunProgram(KELDRA_BINARY, {"P.ASM", "/Q"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: Unable to open output file \"P.PRG\"\n");
  EXPECT_EQ(FilesIn(dir.path()), (std::set<std::string>{"P.ASM", "P.PRG"}));
}

// Two runs writing P.PRG at once, from sources of different lengths (P.ASM and P.X both
// give P.PRG): whichever finishes last, the file is one of the two programs, whole.
TEST(ProgramFile, TwoRunsAtOnceLeaveOneWholeProgram) {
  testing::ScratchDir dir;
  dir.Write("P.ASM", BigSource());
  dir.Write("P.X", "LAYOUT $0801: main ENDL CODE main RTS ENDC\n");
  const std::string small("\x01\x08\x60", 3);
  for (int round = 0; round < 20; ++round) {
    pid_t children[2];
    const char* sources[2] = {"P.ASM", "P.X"};
    for (int i = 0; i < 2; ++i) {
      children[i] = fork();
      if (children[i] == 0) {
        freopen("/dev/null", "wb", stdout);
        freopen("/dev/null", "wb", stderr);
        execl(KELDRA_BINARY, "keldra", sources[(i + round) % 2], "/Q", static_cast<char*>(nullptr));
        _exit(127);
      }
    }
    for (pid_t child : children) waitpid(child, nullptr, 0);
    std::string now = dir.Read("P.PRG");
    ASSERT_TRUE(now == kNewFile || now == small) << "round " << round << ": a mixed file of " << now.size() << " bytes";
    ASSERT_EQ(FilesIn(dir.path()), (std::set<std::string>{"P.ASM", "P.X", "P.PRG"})) << "round " << round;
  }
}

}  // namespace
}  // namespace keldra
