// Files written whole: the new contents or the old, never a part, and no file left beside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "voskar/maps/whole_file.h"

namespace voskar::maps {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(SCRATCH_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // The names in the folder, sorted, so that a stray temporary file shows.
  std::string Listing() const {
    std::string names;
    for (const auto& entry : fs::directory_iterator(dir_)) names += entry.path().filename().string() + " ";
    return names;
  }
  fs::path dir_;
};

TEST_F(WholeFileTest, WritesAndReplaces) {
  const std::string path = (dir_ / "a.map").string();
  std::string message;
  ASSERT_TRUE(WriteWholeFile(path, "first\n", message)) << message;
  EXPECT_EQ(Slurp(path), "first\n");
  ASSERT_TRUE(WriteWholeFile(path, "", message)) << message;
  EXPECT_EQ(Slurp(path), "");
  EXPECT_EQ(Listing(), "a.map ");
}

TEST_F(WholeFileTest, AFailureLeavesTheOldStateAndNoTemporaryFile) {
  std::string message;
  // The target is a folder: the rename fails after the new file was written in full.
  fs::create_directory(dir_ / "taken");
  fs::create_directory(dir_ / "taken" / "inside");
  EXPECT_FALSE(WriteWholeFile((dir_ / "taken").string(), "text", message));
  EXPECT_EQ(message, (dir_ / "taken").string() + ": cannot be written: Is a directory");
  EXPECT_TRUE(fs::is_directory(dir_ / "taken" / "inside"));
  EXPECT_EQ(Listing(), "taken ");
  // A folder that does not exist.
  EXPECT_FALSE(WriteWholeFile((dir_ / "none" / "a.map").string(), "text", message));
  EXPECT_EQ(message, (dir_ / "none" / "a.map").string() + ": cannot be written: No such file or directory");
  EXPECT_EQ(Listing(), "taken ");
}

TEST_F(WholeFileTest, AFullDiskKeepsTheOldFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // The new file is /dev/full, through a link with the temporary file's name: writing it
  // fails as on a full disk, and x keeps its contents.
  const fs::path path = dir_ / "x";
  std::ofstream(path) << "old\n";
  fs::create_symlink("/dev/full", dir_ / "x.new");
  std::string message;
  EXPECT_FALSE(WriteWholeFile(path.string(), std::string(100000, 'y'), message));
  EXPECT_EQ(message, path.string() + ": cannot be written: No space left on device");
  EXPECT_EQ(Slurp(path), "old\n");
}

}  // namespace
}  // namespace voskar::maps
