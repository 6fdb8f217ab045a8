// Golden whole runs: each folder under golden/ holds a source (and any
// libraries), the command line in `args`, and under expect/ the exact
// standard output, console output, exit status and output files.
// `keldra_golden_test --bless` rewrites the expectations of every case whose run
// differs from them and reports that case as failed, so a bless run never passes;
// review the diff by eye before committing it. ctest never passes --bless.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

bool blessing = false;

// Time and memory figures differ from run to run and machine to machine: only their
// digits are written as `*`, so a figure printed in another format stays as it is
// and no longer matches (two decimals for the time, one for the percentage).
std::string Normalise(const std::string& text) {
  static const std::regex time("(Assemble time:  )[0-9]+\\.[0-9]{2} seconds");
  static const std::regex initial("(Initial Memory: )[0-9]+ bytes");
  static const std::regex used("(Memory used:    )[0-9]+ bytes \\([0-9]+\\.[0-9]%\\)");
  static const std::regex banner("(Free memory: )[0-9]+");
  std::string out = std::regex_replace(text, time, "$1* seconds");
  out = std::regex_replace(out, initial, "$1* bytes");
  out = std::regex_replace(out, used, "$1* bytes (*%)");
  return std::regex_replace(out, banner, "$1*");
}

std::vector<std::string> Arguments(const fs::path& caseDir) {
  std::vector<std::string> args;
  std::istringstream words(ReadFile(caseDir / "args"));
  for (std::string word; words >> word;) args.push_back(word);
  return args;
}

struct RunResult {
  int status;
  std::string out;
  std::string console;
};

RunResult RunKeldra(const fs::path& dir, const std::vector<std::string>& args) {
  fs::path outFile = dir / ".stdout", consoleFile = dir / ".console";
  pid_t child = fork();
  if (child == 0) {
    // A run that hangs is ended (the alarm outlives the exec) and fails its case.
    alarm(30);
    if (chdir(dir.c_str()) != 0) _exit(127);
    freopen(outFile.c_str(), "wb", stdout);
    freopen(consoleFile.c_str(), "wb", stderr);
    std::vector<char*> argv{const_cast<char*>("keldra")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(KELDRA_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  RunResult run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outFile), ReadFile(consoleFile)};
  fs::remove(outFile);
  fs::remove(consoleFile);
  return run;
}

std::set<std::string> ProgramFiles(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string ext = entry.path().extension().string();
    for (char& ch : ext) ch = static_cast<char>(toupper(ch));
    if (ext == ".PRG") names.insert(entry.path().filename().string());
  }
  return names;
}

bool IsRunRecord(const std::string& name) { return name == "stdout" || name == "stderr" || name == "status"; }

// Everything expect/ holds, by file name.
std::map<std::string, std::string> ExpectFiles(const fs::path& expect) {
  std::map<std::string, std::string> files;
  if (!fs::exists(expect)) return files;
  for (const auto& entry : fs::directory_iterator(expect)) files[entry.path().filename().string()] = ReadFile(entry.path());
  return files;
}

// Rewrites expect/ from the run: the run records and the program files it made, which
// stand in for the ones there before. True when anything in expect/ changed.
bool Bless(const fs::path& expect, const fs::path& work, const RunResult& run, const std::set<std::string>& made) {
  const std::map<std::string, std::string> old = ExpectFiles(expect);
  fs::create_directories(expect);
  for (const auto& [name, text] : old) {
    if (!IsRunRecord(name)) fs::remove(expect / name);
  }
  WriteFile(expect / "stdout", Normalise(run.out));
  WriteFile(expect / "stderr", Normalise(run.console));
  WriteFile(expect / "status", std::to_string(run.status) + "\n");
  for (const std::string& name : made) fs::copy(work / name, expect / name);
  return ExpectFiles(expect) != old;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, Matches) {
  fs::path caseDir = fs::path(GOLDEN_DIR) / GetParam();
  fs::path expect = caseDir / "expect";
  char pattern[] = "/tmp/keldra-golden-XXXXXX";
  fs::path work = mkdtemp(pattern);
  for (const auto& entry : fs::directory_iterator(caseDir)) {
    std::string name = entry.path().filename().string();
    if (name == "expect" || name == "args") continue;
    fs::copy(entry.path(), work / name, fs::copy_options::recursive);
  }
  std::set<std::string> before = ProgramFiles(work);
  RunResult run = RunKeldra(work, Arguments(caseDir));
  std::set<std::string> made = ProgramFiles(work);

  if (blessing) {
    if (Bless(expect, work, run, made)) ADD_FAILURE() << GetParam() << ": expect/ rewritten, review the diff";
  } else {
    EXPECT_EQ(Normalise(run.out), ReadFile(expect / "stdout")) << "standard output of " << GetParam();
    EXPECT_EQ(Normalise(run.console), ReadFile(expect / "stderr")) << "console of " << GetParam();
    EXPECT_EQ(std::to_string(run.status) + "\n", ReadFile(expect / "status")) << "status of " << GetParam();
    std::set<std::string> expected;
    for (const auto& entry : fs::directory_iterator(expect)) {
      std::string name = entry.path().filename().string();
      if (IsRunRecord(name)) continue;
      expected.insert(name);
      EXPECT_EQ(ReadFile(work / name), ReadFile(entry.path())) << name << " of " << GetParam();
    }
    for (const std::string& name : made) {
      if (before.count(name) == 0 || expected.count(name) == 0) {
        EXPECT_TRUE(expected.count(name)) << GetParam() << " wrote an unexpected " << name;
      }
    }
  }
  fs::remove_all(work);
}

std::vector<std::string> Cases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR)) {
    if (fs::exists(entry.path() / "args")) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Keldra, Golden, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<std::string>& tested) { return tested.param; });

}  // namespace

// `--bless` (after gtest's own flags are taken out) turns on the rewriting.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (getenv("KELDRA_BLESS") != nullptr) {
    fprintf(stderr, "keldra_golden_test: KELDRA_BLESS is not read any more; bless with --bless\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--bless") {
      blessing = true;
    } else {
      fprintf(stderr, "keldra_golden_test: unknown argument %s (only --bless)\n", argv[i]);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
