// libFuzzer target: one whole KELDRA run (with /D) per input; a source and
// its libraries are packed into one input as harness.h describes.
#include <cstddef>
#include <cstdint>

#include "tests/keldra/fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  keldra::fuzz::PrepareHarness();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  keldra::fuzz::AssembleOnce(data, size);
  return 0;
}
