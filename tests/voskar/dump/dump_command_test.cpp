// `voskar --dump` when table.dat cannot be written completely: a message on stderr, status 1,
// the old table.dat as it was and nothing else left behind. Never killed by SIGXFSZ.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using voskar_test::Slurp;
using voskar_test::Write;

struct RunResult {
  int status = -1;  // exit status, or -1 when ended by a signal
  std::string stderrText;
};

// Runs `limits; cd work && as voskar args` through sh, its output kept in out: `limits` may
// lower the file-size limit, `as` run voskar as another user.
RunResult RunVoskar(const fs::path& work, const fs::path& out, const std::string& limits,
                    const std::string& as, const std::string& args) {
  const std::string line = limits + " cd '" + work.string() + "' && " + as + " '" VOSKAR_BIN "' " + args +
                           " > '" + (out / "stdout.txt").string() + "' 2> '" + (out / "stderr.txt").string() + "'";
  const int raw = std::system(("sh -c \"" + line + "\"").c_str());
  RunResult run;
  if (WIFEXITED(raw) && WEXITSTATUS(raw) < 128) run.status = WEXITSTATUS(raw);
  run.stderrText = Slurp(out / "stderr.txt");
  return run;
}

// How a folder is made unusable for table.dat, and what else the run needs.
struct Case {
  const char* name;
  const char* limits;          // shell commands before the run
  void (*prepare)(const fs::path& dir);
  bool keepsOldTable;          // an old table.dat exists and must survive
};

const std::string kOldTable = "old table\n";

// The names in a folder, hidden ones too.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

void OldTable(const fs::path& dir) { Write(dir / "table.dat", kOldTable); }

void DirectoryNamedTable(const fs::path& dir) { fs::create_directory(dir / "table.dat"); }

// table.dat stands for /dev/full, which answers every write with ENOSPC: a device is written
// in place, so the write itself fails.
void FullDisk(const fs::path& dir) { fs::create_symlink("/dev/full", dir / "table.dat"); }

// A folder nobody but its owner may write to, run as someone else when we are root.
void ReadOnlyFolder(const fs::path& dir) {
  OldTable(dir);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

const char* AsSomeoneElse() { return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : ""; }

class DumpCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(SCRATCH_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    if (fs::exists(dir_)) fs::permissions(dir_, fs::perms::all);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The run's own output goes beside the folder under test.
    out_ = dir_ / "out";
    fs::create_directories(out_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_ / "work", fs::perms::all, ignored);
  }
  fs::path dir_, out_;
};

TEST_F(DumpCommandTest, TableThatCannotBeWrittenIsReportedWithStatus1) {
  const Case cases[] = {
      {"directory named table.dat", "", DirectoryNamedTable, false},
      {"full disk", "", FullDisk, false},
      {"file-size limit", "ulimit -f 16;", OldTable, true},
      {"read-only folder", "", ReadOnlyFolder, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path work = dir_ / "work";
    if (fs::exists(work)) fs::permissions(work, fs::perms::all);
    fs::remove_all(work);
    fs::create_directories(work);
    fs::permissions(out_, fs::perms::all);
    c.prepare(work);
    const std::set<std::string> prepared = Names(work);
    const bool readOnly = c.prepare == ReadOnlyFolder;
    if (readOnly && geteuid() == 0 && std::system("setpriv --help > /dev/null 2>&1") != 0) continue;
    const RunResult run = RunVoskar(work, out_, c.limits, readOnly ? AsSomeoneElse() : "", "--dump");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderrText.find("voskar: cannot write table.dat"), std::string::npos) << run.stderrText;
    if (c.keepsOldTable) {
      EXPECT_EQ(Slurp(work / "table.dat"), kOldTable);
    }
    EXPECT_EQ(Names(work), prepared) << "nothing left beside what was there";
  }
}

TEST_F(DumpCommandTest, WritableFolderGetsTheTableAndStatus0) {
  OldTable(out_);
  const RunResult run = RunVoskar(out_, out_, "", "", "--dump");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.stderrText, "");
  EXPECT_GT(fs::file_size(out_ / "table.dat"), kOldTable.size());
  EXPECT_EQ(Names(out_), (std::set<std::string>{"stderr.txt", "stdout.txt", "table.dat"}));
}

// STATES.LIB that cannot be written: the one message, status 1, nothing left behind.
TEST_F(DumpCommandTest, AStateLibraryThatCannotBeWrittenIsReported) {
  fs::create_directories(out_ / "STATES.LIB" / "inside");
  const RunResult folder = RunVoskar(out_, out_, "", "", "--write-state-lib STATES.LIB");
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.stderrText, "voskar: cannot write STATES.LIB: STATES.LIB: Is a directory\n");
  const RunResult missing = RunVoskar(out_, out_, "", "", "--write-state-lib no/such/STATES.LIB");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.stderrText, "voskar: cannot write no/such/STATES.LIB: no/such/STATES.LIB: No such file or directory\n");
  EXPECT_EQ(Names(out_), (std::set<std::string>{"STATES.LIB", "stderr.txt", "stdout.txt"}));
}

// Past a file-size limit a write fails with EFBIG instead of the process being killed.
TEST_F(DumpCommandTest, FileSizeLimitNeverKillsAPictureRun) {
  const RunResult run = RunVoskar(out_, out_, "ulimit -f 1;", "", "--keys '' --png big.png --c64-png c64.png");
  EXPECT_EQ(run.status, 1) << "ended by a signal when -1";
  EXPECT_NE(run.stderrText.find("voskar: "), std::string::npos);
}

}  // namespace
