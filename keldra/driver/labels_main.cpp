// keldra-labels, KELDRA's label-file writer: program entry.
#include <new>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/driver/labels_entry.h"

int main(int argc, char** argv) {
  std::set_new_handler([] { keldra::ReportOutOfMemory(); });
  keldra::InitChannels();
  keldra::Context();
  return keldra::RunKeldraLabels(argc, argv);
}
