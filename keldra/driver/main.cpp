// KELDRA, the Commodore 64 assembler: program entry.
#include <new>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/driver/entry.h"

int main(int argc, char** argv) {
  // Any allocation that fails, wherever it happens, ends the run with the
  // out-of-memory report.
  std::set_new_handler([] { keldra::ReportOutOfMemory(); });
  keldra::InitChannels();
  keldra::Context();  // the run-wide record and its buffers come first
  return keldra::RunKeldra(argc, argv);
}
