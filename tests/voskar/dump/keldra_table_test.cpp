// KELDRA assembles table.dat inside a DATA block into the expected .PRG size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using voskar_test::Slurp;
using voskar_test::Write;

// Runs a command in dir with its output kept in dir/log.txt; true on status 0.
bool RunIn(const fs::path& dir, const std::string& command) {
  const std::string line = "cd '" + dir.string() + "' && " + command + " > log.txt 2>&1";
  return std::system(line.c_str()) == 0;
}

class KeldraTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder for each test: ctest runs them side by side.
    dir_ = fs::path(SCRATCH_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Assembles SOURCE.ASM holding the given text; the .PRG bytes, or "" on failure.
  std::string Assemble(const std::string& name, const std::string& source) {
    Write(dir_ / (name + ".ASM"), source);
    fs::remove(dir_ / (name + ".PRG"));
    if (!RunIn(dir_, std::string(KELDRA_BIN) + " " + name + ".ASM /Q")) return "";
    return Slurp(dir_ / (name + ".PRG"));
  }
  fs::path dir_;
};

TEST_F(KeldraTableTest, TableAssemblesToItsTotalSize) {
  // A trivial DATA block first: when even that fails, the table is not to blame.
  ASSERT_EQ(Assemble("PROBE", "LAYOUT $C000: t ENDL\nDATA t\n1 2 255\nENDD\n"),
            std::string("\x00\xC0\x01\x02\xFF", 5))
      << "KELDRA cannot assemble a trivial DATA block: " << Slurp(dir_ / "log.txt");
  ASSERT_TRUE(RunIn(dir_, std::string(VOSKAR_BIN) + " --dump"));
  const std::string log = Slurp(dir_ / "log.txt");
  std::smatch total;
  ASSERT_TRUE(std::regex_search(log, total, std::regex("Total table size = ([0-9a-f]+)")));
  const long tableBytes = std::stol(total[1], nullptr, 16);
  const std::string table = Slurp(dir_ / "table.dat");
  const std::string prg = Assemble("TABLES", "LAYOUT $C000: t ENDL\nDATA t\n" + table + "ENDD\n");
  ASSERT_FALSE(prg.empty()) << Slurp(dir_ / "log.txt");
  // Two load-address bytes, the tables, and one $80 end byte per view.
  EXPECT_EQ(static_cast<long>(prg.size()), 2 + tableBytes + 30);
  EXPECT_EQ(prg.substr(0, 2), std::string("\x00\xC0", 2));
}

// STATES.LIB beside table.dat, as the maze game reads both: its blocks assemble, and its state
// table holds a view and a symmetry for each of the 216 states.
TEST_F(KeldraTableTest, StateLibraryAssemblesBesideTheTables) {
  ASSERT_TRUE(RunIn(dir_, std::string(VOSKAR_BIN) + " --write-state-lib STATES.LIB"));
  EXPECT_EQ(Slurp(dir_ / "log.txt"), "STATES.LIB: 93 states turned, 92 mirrored, 1 with their own tables\n");
  const std::string lib = Slurp(dir_ / "STATES.LIB");
  EXPECT_NE(lib.find("CONSTB own_view_count = 1\n"), std::string::npos);
  EXPECT_NE(lib.find("\nDATA states\nview:\n        26 27 28 29 28 27 "), std::string::npos) << lib.substr(0, 2000);
  EXPECT_NE(lib.find("\nView30A:\n; (SX,SY,R) = (1,0,3)\n"), std::string::npos);
  EXPECT_NE(lib.find("\nDATA own_index\n        own_views|View30A own_views|View30B own_views|View30C\nENDD\n"),
            std::string::npos);
  const std::string prg = Assemble("GAME",
                                   "LAYOUT $1000: main states mirror_ends own_views own_index ENDL\n"
                                   "@states\nCODE main LDA #own_view_count RTS ENDC\n");
  ASSERT_FALSE(prg.empty()) << Slurp(dir_ / "log.txt");
  EXPECT_EQ(prg.substr(2, 3), "\xA9\x01\x60") << "own_view_count is 1";
  // The state table: 216 views, then 216 symmetries, each as VOSKAR numbers them.
  const std::string views = prg.substr(5, 216), symmetries = prg.substr(5 + 216, 216);
  for (const char v : views) EXPECT_LT(static_cast<uint8_t>(v), 31);
  for (const char s : symmetries) EXPECT_LT(static_cast<uint8_t>(s), 8);
  // Then 16 bytes of mirror ends for each of the 31 views, the own view's tables and its index.
  EXPECT_GT(prg.size(), 5u + 432 + 31 * 16 + 6);
}

}  // namespace
