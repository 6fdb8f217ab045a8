// Writes the fuzz seed corpus: every golden case's source and libraries,
// packed into one file per case, and the regression inputs of
// tests/keldra/fuzz/regressions. Usage: keldra_fuzz_seeds GOLDEN_DIR OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/keldra/fuzz/harness.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 3) {
    std::cerr << "usage: keldra_fuzz_seeds GOLDEN_DIR OUT_DIR\n";
    return 2;
  }
  fs::create_directories(argv[2]);
  int written = 0;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    std::string packed = keldra::fuzz::PackCase(entry.path().string());
    if (packed.empty()) continue;
    std::ofstream(fs::path(argv[2]) / entry.path().filename(), std::ios::binary) << packed;
    ++written;
  }
  // The inputs that once found a fault go in as they are.
  for (const auto& entry : fs::directory_iterator(REGRESSIONS_DIR)) {
    fs::copy_file(entry.path(), fs::path(argv[2]) / ("regression-" + entry.path().filename().string()),
                  fs::copy_options::overwrite_existing);
    ++written;
  }
  std::cout << written << " seeds in " << argv[2] << "\n";
  return 0;
}
