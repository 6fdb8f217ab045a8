// The fuzz harness replays every golden source in one process: each run
// must end with the status the real program gave, which shows that the
// tables are reset between inputs and that a failed run returns cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace keldra::fuzz
