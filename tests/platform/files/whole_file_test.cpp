// Files written whole or not at all: the old file survives every way a write can go wrong and
// every signal that cuts it short, and nothing is left beside it but the complete new file.
#include "platform/files/whole_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The names in a folder, hidden ones too.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// How a child process ended: its exit status, or the signal that ended it.
struct Ending {
  int status = -1;
  int signal = 0;
};

// Runs `body` in a child process, which ends with what `body` returns unless a signal ends it.
template <typename Body>
Ending InChild(Body body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int raw = 0;
  Ending ending;
  if (child < 0 || waitpid(child, &raw, 0) != child) return ending;
  if (WIFEXITED(raw)) ending.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) ending.signal = WTERMSIG(raw);
  return ending;
}

class WholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kit_whole_file_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms::all);
    path_ = (dir_ / "view1.sav").string();
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  std::string path_;
};

TEST_F(WholeFileTest, FinishedWriteReplacesTheOldFileAndLeavesNothingElse) {
  Write(path_, "old\n");
  WholeFile file = BeginWholeFile(path_, FileKind::kText);
  ASSERT_NE(file.out, nullptr);
  std::fputs("new\n", file.out);
  EXPECT_EQ(Slurp(path_), "old\n") << "the old file stays until the end";
  const fs::path newFile = file.newPath;
  EXPECT_EQ(newFile.parent_path(), dir_) << "beside the old file";
  EXPECT_EQ(newFile.filename().string().rfind(".view1.sav-", 0), 0u) << newFile << ": hidden, named after it";
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"view1.sav", newFile.filename().string()}));
  std::string error;
  EXPECT_TRUE(FinishWholeFile(file, error)) << error;
  EXPECT_EQ(Slurp(path_), "new\n");
  EXPECT_EQ(Names(dir_), std::set<std::string>{"view1.sav"});
}

TEST_F(WholeFileTest, AbandonedWriteKeepsTheOldFile) {
  Write(path_, "old\n");
  WholeFile file = BeginWholeFile(path_, FileKind::kText);
  std::fputs("half", file.out);
  AbandonWholeFile(file);
  EXPECT_EQ(Slurp(path_), "old\n");
  EXPECT_EQ(Names(dir_), std::set<std::string>{"view1.sav"});
}

// The program dies in the middle of the write without a signal it could catch: what is on
// disk under the name is the old file.
TEST_F(WholeFileTest, CrashedWriteKeepsTheOldFile) {
  Write(path_, "old\n");
  const Ending ending = InChild([&] {
    WholeFile file = BeginWholeFile(path_, FileKind::kText);
    std::fputs("half of the new", file.out);
    std::fflush(file.out);
    return 3;
  });
  EXPECT_EQ(ending.status, 3);
  EXPECT_EQ(Slurp(path_), "old\n");
}

// Ctrl-C, SIGTERM and SIGHUP in the middle of a write: the new file goes, the old one stays,
// and the signal ends the program as it would have without the writer.
TEST_F(WholeFileTest, SignalsRemoveTheNewFileAndEndTheProgramAsTheyWould) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Write(path_, "old\n");
    const Ending ending = InChild([&] {
      WholeFile file = BeginWholeFile(path_, FileKind::kText);
      std::fputs(std::string(100000, 'x').c_str(), file.out);
      std::fflush(file.out);
      raise(signal);
      return 0;
    });
    EXPECT_EQ(ending.signal, signal);
    EXPECT_EQ(Slurp(path_), "old\n");
    EXPECT_EQ(Names(dir_), std::set<std::string>{"view1.sav"});
  }
}

// A signal the program ignores (nohup) stays ignored; one it handles itself reaches its
// handler, after the new file has gone.
TEST_F(WholeFileTest, TheProgramsOwnHandlingOfASignalStays) {
  Write(path_, "old\n");
  const Ending ignored = InChild([&] {
    signal(SIGHUP, SIG_IGN);
    WholeFile file = BeginWholeFile(path_, FileKind::kText);
    std::fputs("new\n", file.out);
    raise(SIGHUP);
    std::string error;
    return FinishWholeFile(file, error) ? 0 : 1;
  });
  EXPECT_EQ(ignored.status, 0);
  EXPECT_EQ(Slurp(path_), "new\n");
  const Ending handled = InChild([&] {
    struct sigaction own = {};
    own.sa_handler = [](int) { _exit(7); };
    sigemptyset(&own.sa_mask);
    sigaction(SIGINT, &own, nullptr);
    WholeFile file = BeginWholeFile(path_, FileKind::kText);
    std::fputs("newer\n", file.out);
    std::fflush(file.out);
    raise(SIGINT);
    return 0;
  });
  EXPECT_EQ(handled.status, 7);
  EXPECT_EQ(Slurp(path_), "new\n");
  EXPECT_EQ(Names(dir_), std::set<std::string>{"view1.sav"});
}

// Past the file-size limit a write fails as any other (it does not end the program with
// SIGXFSZ), and the old file stays.
TEST_F(WholeFileTest, TheFileSizeLimitIsAWriteError) {
  Write(path_, "old\n");
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const Ending ending = InChild([&] {
    const struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    WholeFile file = BeginWholeFile(path_, FileKind::kBinary);
    std::fputs(std::string(70000, 'x').c_str(), file.out);
    std::string error;
    const bool written = FinishWholeFile(file, error);
    const ssize_t sent = write(pipeEnds[1], error.data(), error.size());
    return written || sent < 0 ? 1 : 0;
  });
  close(pipeEnds[1]);
  char text[256] = "";
  const ssize_t got = read(pipeEnds[0], text, sizeof text - 1);
  close(pipeEnds[0]);
  EXPECT_EQ(ending.status, 0) << "ended by signal " << ending.signal;
  EXPECT_EQ(std::string(text, static_cast<size_t>(std::max<ssize_t>(got, 0))), path_ + ": " + strerror(EFBIG));
  EXPECT_EQ(Slurp(path_), "old\n");
  EXPECT_EQ(Names(dir_), std::set<std::string>{"view1.sav"});
}

TEST_F(WholeFileTest, FailedStartsKeepTheOldFileAndSayWhy) {
  const struct {
    const char* what;
    void (*prepare)(const fs::path& path);
    int reason;
  } cases[] = {
      {"a directory of that name", [](const fs::path& p) { fs::create_directory(p); }, EISDIR},
      {"no folder", [](const fs::path& p) { fs::remove_all(p.parent_path()); }, ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.prepare(path_);
    WholeFile file = BeginWholeFile(path_, FileKind::kText);
    EXPECT_EQ(file.out, nullptr);
    std::string error;
    EXPECT_FALSE(FinishWholeFile(file, error));
    EXPECT_EQ(error, path_ + ": " + strerror(c.reason));
  }
  EXPECT_FALSE(fs::exists(dir_));
}

// A device is written in place: here /dev/full, which answers every write with ENOSPC.
TEST_F(WholeFileTest, ADeviceIsWrittenInPlaceAndAFullOneSaysSo) {
  fs::create_symlink("/dev/full", path_);
  WholeFile file = BeginWholeFile(path_, FileKind::kText);
  ASSERT_NE(file.out, nullptr);
  EXPECT_TRUE(file.newPath.empty()) << "no new file beside a device";
  std::fputs(std::string(70000, 'x').c_str(), file.out);
  std::string error;
  EXPECT_FALSE(FinishWholeFile(file, error));
  EXPECT_EQ(error, path_ + ": " + strerror(ENOSPC));
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(Names(dir_), std::set<std::string>{"view1.sav"});
}

// A file that may not be written stays as it is, even though its folder would take a new one;
// as root, the run is someone else's.
TEST_F(WholeFileTest, AFileThatMayNotBeWrittenIsRefused) {
  Write(path_, "old\n");
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Ending ending = InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
    WholeFile file = BeginWholeFile(path_, FileKind::kText);
    std::string error;
    if (FinishWholeFile(file, error)) return 1;
    return error == path_ + ": " + strerror(EACCES) ? 0 : 3;
  });
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(Slurp(path_), "old\n");
  EXPECT_EQ(Names(dir_), std::set<std::string>{"view1.sav"});
}

// Two writers of the same file at once each have a new file of their own; the last one to
// finish is the file.
TEST_F(WholeFileTest, TwoWritersAtOnceDoNotMeet) {
  Write(path_, "old\n");
  WholeFile first = BeginWholeFile(path_, FileKind::kText);
  WholeFile second = BeginWholeFile(path_, FileKind::kText);
  ASSERT_NE(first.out, nullptr);
  ASSERT_NE(second.out, nullptr);
  EXPECT_NE(first.newPath, second.newPath);
  std::fputs("first\n", first.out);
  std::fputs("second\n", second.out);
  std::string error;
  EXPECT_TRUE(FinishWholeFile(first, error)) << error;
  EXPECT_EQ(Slurp(path_), "first\n");
  EXPECT_TRUE(FinishWholeFile(second, error)) << error;
  EXPECT_EQ(Slurp(path_), "second\n");
  EXPECT_EQ(Names(dir_), std::set<std::string>{"view1.sav"});
}

// A symbolic link is written through: its target is replaced beside itself, the link stays.
TEST_F(WholeFileTest, ALinkIsWrittenThroughToItsTarget) {
  fs::create_directories(dir_ / "real");
  Write(dir_ / "real" / "maze.map", "old\n");
  fs::create_symlink("real/maze.map", path_);
  std::string error;
  const std::string text = "new map\n";
  ASSERT_TRUE(WriteWholeFile(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, FileKind::kText,
                             error))
      << error;
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(Slurp(dir_ / "real" / "maze.map"), text);
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"real", "view1.sav"}));
  EXPECT_EQ(Names(dir_ / "real"), std::set<std::string>{"maze.map"});
}

// The new file has the old one's permissions, or a new file's when there was none.
TEST_F(WholeFileTest, TheOldFilesPermissionsStay) {
  Write(path_, "old\n");
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 13, 10};
  std::string error;
  ASSERT_TRUE(WriteWholeFile(path_, bytes, FileKind::kBinary, error)) << error;
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Slurp(path_), std::string(bytes.begin(), bytes.end())) << "the bytes as they are";
  const mode_t mask = umask(0);
  umask(mask);
  const std::string fresh = (dir_ / "fresh.png").string();
  ASSERT_TRUE(WriteWholeFile(fresh, bytes, FileKind::kBinary, error)) << error;
  struct stat info;
  ASSERT_EQ(stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

}  // namespace
}  // namespace platform
