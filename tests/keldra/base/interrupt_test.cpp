// Ctrl-C in the middle of a run: the source is a pipe that never ends, so
// the run is sure to be waiting on input when the signal comes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "keldra/base/channels.h"
#include "keldra/base/interrupt.h"
#include "tests/keldra/support/capture.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

TEST(Interrupt, CtrlCEndsTheRunWithStatusZero) {
  testing::ScratchDir dir;
  ASSERT_EQ(mkfifo("SLOW.ASM", 0600), 0);
  int writer = open("SLOW.ASM", O_RDWR);  // keeps the pipe open, never writes
  ASSERT_GE(writer, 0);
  pid_t child = fork();
  if (child == 0) {
    freopen("out.txt", "wb", stdout);
    freopen("console.txt", "wb", stderr);
    execl(KELDRA_BINARY, "keldra", "SLOW.ASM", static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(child, SIGINT);
  int status = 0;
  waitpid(child, &status, 0);
  close(writer);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string console = dir.Read("console.txt");
  EXPECT_NE(console.find("Now assembling SLOW.ASM...\n[CTRL-C Pressed]\n"), std::string::npos) << console;
  EXPECT_EQ(dir.Read("out.txt"), "\n");
  EXPECT_EQ(dir.Read("SLOW.PRG"), "");
}

// The handler may come at any moment: what either channel still holds goes
// out first, standard output before the console, and nothing after it.
TEST(Interrupt, CtrlCWritesWhatTheChannelsHoldThenItsMessage) {
  struct Case {
    const char* what;
    Channel channel;
    const char* out;
    const char* console;
  } cases[] = {
      {"standard output holds text", Channel::Stdout, "held", "\n[CTRL-C Pressed]\n"},
      {"the console holds text", Channel::Console, "", "held\n[CTRL-C Pressed]\n"},
  };
  for (const Case& c : cases) {
    auto run = testing::RunCaptured([&c] {
      InitChannels();
      InstallInterruptHandler();
      Write(c.channel, "held");
      raise(SIGINT);
      Write(Channel::Stdout, "never");
    });
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(run.out, c.out) << c.what;
    EXPECT_EQ(run.console, c.console) << c.what;
  }
}

}  // namespace
}  // namespace keldra
