// Files written whole or not at all: the old file survives every way a write can go wrong.
#include "voskar/files/whole_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using voskar::AbandonWholeFile;
using voskar::BeginWholeFile;
using voskar::FinishWholeFile;
using voskar::WholeFile;

using voskar_test::Slurp;
using voskar_test::Write;

class WholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("voskar_whole_file_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "view1.sav").string();
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  std::string path_;
};

TEST_F(WholeFileTest, FinishedWriteReplacesTheOldFileAndLeavesNothingElse) {
  Write(path_, "old\n");
  WholeFile file = BeginWholeFile(path_);
  ASSERT_NE(file.out, nullptr);
  std::fputs("new\n", file.out);
  EXPECT_EQ(Slurp(path_), "old\n") << "the old file stays until the end";
  std::string error;
  EXPECT_TRUE(FinishWholeFile(file, error)) << error;
  EXPECT_EQ(Slurp(path_), "new\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(WholeFileTest, AbandonedWriteKeepsTheOldFile) {
  Write(path_, "old\n");
  WholeFile file = BeginWholeFile(path_);
  std::fputs("half", file.out);
  AbandonWholeFile(file);
  EXPECT_EQ(Slurp(path_), "old\n");
  EXPECT_FALSE(fs::exists(file.partPath));
}

// The program dies in the middle of the write: what is on disk is the old file.
TEST_F(WholeFileTest, InterruptedWriteKeepsTheOldFile) {
  Write(path_, "old\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WholeFile file = BeginWholeFile(path_);
    std::fputs("half of the new", file.out);
    std::fflush(file.out);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(Slurp(path_), "old\n");
}

TEST_F(WholeFileTest, FailedWritesKeepTheOldFileAndSayWhy) {
  const struct {
    const char* what;
    void (*prepare)(const fs::path& path);
    const char* reason;
  } cases[] = {
      {"disk full", [](const fs::path& p) { fs::create_symlink("/dev/full", voskar::PartPathOf(p.string())); },
       "No space left on device"},
      {"a directory of that name", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
      {"no folder", [](const fs::path& p) { fs::remove_all(p.parent_path()); }, "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const bool directory = std::string(c.what) == "a directory of that name";
    if (!directory) Write(path_, "old\n");
    c.prepare(path_);
    WholeFile file = BeginWholeFile(path_);
    if (file.out) std::fputs(std::string(70000, 'x').c_str(), file.out);
    std::string error;
    EXPECT_FALSE(FinishWholeFile(file, error));
    EXPECT_NE(error.find(path_), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    if (directory) {
      EXPECT_TRUE(fs::is_directory(path_));
    } else if (fs::exists(dir_)) {
      EXPECT_EQ(Slurp(path_), "old\n");
    }
  }
}

}  // namespace
