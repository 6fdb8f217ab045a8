// The fuzz harness replays every golden source in one process: each run
// must end with the status the real program gave, and print and write what
// the program gives in a process of its own, which shows that the run's
// record is made afresh between inputs and that a failed run returns cleanly.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "tests/keldra/fuzz/harness.h"
#include "tests/keldra/support/capture.h"

namespace keldra::fuzz {
namespace {

namespace fs = std::filesystem;

std::string ExpectedStatus(const fs::path& caseDir) {
  std::ifstream in(caseDir / "expect" / "status");
  std::string status;
  in >> status;
  return status;
}

// Only cases run as "SOURCE" or "SOURCE /D" behave alike in the harness,
// which always passes /D; /N, /Q and /W do not change the status either.
bool ReplayableArgs(const fs::path& caseDir) {
  std::ifstream in(caseDir / "args");
  std::string first, word;
  in >> first;
  if (first.empty() || first[0] == '/') return false;
  while (in >> word) {
    if (word != "/D" && word != "/N" && word != "/Q" && word != "/W" && word != "/d" && word != "/n" && word != "/q" &&
        word != "/w") {
      return false;
    }
  }
  return true;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The statistics' time and memory figures differ from run to run.
std::string WithoutFigures(const std::string& text) {
  static const std::regex figures("(Assemble time:  |Initial Memory: |Memory used:    )[0-9.]+");
  return std::regex_replace(text, figures, "$1*");
}

// What one run gave: its status, standard output and program file.
struct Outcome {
  int status;
  std::string out;
  std::string program;
};

bool operator==(const Outcome& a, const Outcome& b) {
  return a.status == b.status && a.out == b.out && a.program == b.program;
}

std::ostream& operator<<(std::ostream& os, const Outcome& outcome) {
  return os << "status " << outcome.status << ", " << outcome.program.size() << " program bytes, output:\n"
            << outcome.out;
}

// The real program on the input's files, in a process of its own.
Outcome SeparateRun(const std::string& packed, const fs::path& dir) {
  fs::create_directories(dir);
  fs::path back = fs::current_path();
  fs::current_path(dir);
  WriteInputFiles(packed);
  std::string command = "timeout 30 " + std::string(KELDRA_BINARY) + " fuzz.asm /D > ../out.txt 2> /dev/null";
  int status = std::system(command.c_str());
  Outcome outcome{WEXITSTATUS(status), WithoutFigures(ReadFile("../out.txt")), ReadFile("FUZZ.PRG")};
  fs::current_path(back);
  return outcome;
}

// The harness's run of the same input, standard output caught in a file.
Outcome HarnessRun(const std::string& packed, const fs::path& outFile) {
  int saved = dup(STDOUT_FILENO);
  int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, STDOUT_FILENO);
  close(out);
  int status = AssembleOnce(reinterpret_cast<const uint8_t*>(packed.data()), packed.size());
  dup2(saved, STDOUT_FILENO);
  close(saved);
  return {status, WithoutFigures(ReadFile(outFile)), ReadFile("FUZZ.PRG")};
}

TEST(FuzzHarness, ReplaysGoldenSourcesTwiceWithTheirStatus) {
  std::string report = fs::temp_directory_path() / ("keldra-replay-" + std::to_string(getpid()));
  std::vector<std::pair<std::string, std::string>> cases;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR)) {
    std::string packed = PackCase(entry.path().string());
    if (packed.empty() || !ReplayableArgs(entry.path())) continue;
    cases.emplace_back(entry.path().filename().string(), packed);
  }
  ASSERT_FALSE(cases.empty());
  testing::Captured run = testing::RunCaptured([&] {
    PrepareHarness();
    std::ofstream out(report);
    for (int round = 0; round < 2; ++round) {
      for (const auto& [name, packed] : cases) {
        int status = AssembleOnce(reinterpret_cast<const uint8_t*>(packed.data()), packed.size());
        out << name << " " << status << "\n";
      }
    }
  });
  ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000);
  std::ifstream in(report);
  std::map<std::string, std::string> expected;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR)) expected[entry.path().filename().string()] = ExpectedStatus(entry.path());
  int lines = 0;
  for (std::string name, status; in >> name >> status; ++lines) EXPECT_EQ(status, expected[name]) << name;
  EXPECT_EQ(lines, static_cast<int>(2 * cases.size()));
  fs::remove(report);
}

// Inputs by name, in the packed format of harness.h.
using Inputs = std::vector<std::pair<std::string, std::string>>;

// Each input rounds times over in one process, against a run of the real
// program of its own: the same status, output and program file. An alarm,
// when one is given, ends the harness's runs if they hang, and fails them.
void ExpectSeparateRunsInOneProcess(const Inputs& inputs, const fs::path& scratch, int rounds, unsigned alarmSeconds) {
  std::map<std::string, Outcome> separate;
  for (const auto& [name, packed] : inputs) separate[name] = SeparateRun(packed, scratch / "run");
  testing::Captured run = testing::RunCaptured([&] {
    if (alarmSeconds > 0) alarm(alarmSeconds);
    PrepareHarness();
    for (int round = 0; round < rounds; ++round) {
      for (const auto& [name, packed] : inputs) {
        Outcome inProcess = HarnessRun(packed, scratch / "harness-out.txt");
        EXPECT_EQ(inProcess, separate[name])
            << name << (rounds > 1 ? " in round " + std::to_string(round + 1) : std::string());
        if (!(inProcess == separate[name])) std::_Exit(1);
      }
    }
  });
  EXPECT_EQ(run.status, 0) << run.out.substr(0, 4000);
  fs::remove_all(scratch);
}

// Every golden source, twice over in one process, against a run of the real
// program of its own: the same status, the same output (listing included)
// and the same program file, byte for byte.
TEST(FuzzHarness, InOneProcessGivesWhatSeparateRunsGive) {
  fs::path scratch = fs::temp_directory_path() / ("keldra-separate-" + std::to_string(getpid()));
  Inputs cases;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR)) {
    std::string packed = PackCase(entry.path().string());
    if (!packed.empty()) cases.emplace_back(entry.path().filename().string(), packed);
  }
  ASSERT_FALSE(cases.empty());
  ExpectSeparateRunsInOneProcess(cases, scratch, 2, 0);
}

// Inputs the fuzzer once found a fault with (regressions/, in the packed
// format of harness.h): each ends, in the harness as in a process of its own,
// with the same status, output and program file. A run that hangs is ended
// by the alarm and fails.
TEST(FuzzHarness, RegressionInputsEndAsSeparateRunsDo) {
  fs::path scratch = fs::temp_directory_path() / ("keldra-regressions-" + std::to_string(getpid()));
  Inputs inputs;
  for (const auto& entry : fs::directory_iterator(REGRESSIONS_DIR)) {
    inputs.emplace_back(entry.path().filename().string(), ReadFile(entry.path()));
  }
  ASSERT_FALSE(inputs.empty());
  ExpectSeparateRunsInOneProcess(inputs, scratch, 1, 30);
}

}  // namespace
}  // namespace keldra::fuzz
