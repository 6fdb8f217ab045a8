// The statistics printed at the end of a run that is not quiet.
#include "keldra/output/statistics.h"

#include <cstdio>
#include <string>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/memory.h"
#include "keldra/lex/literals.h"

namespace keldra {
namespace {

std::string Format(const char* format, double value) {
  char text[64];
  snprintf(text, sizeof text, format, value);
  return text;
}

double Seconds(WallTime time) { return static_cast<double>(time.seconds) + time.milliseconds / 1000.0; }

}  // namespace

void PrintStatistics(WallTime startTime, uint64_t initialFreeMemory, uint32_t inputLines) {
  const AssemblyContext& context = Context();
  std::string text = "\nInput size:     " + std::to_string(inputLines) + " lines";
  text += "\nAssemble time:  " + Format("%.2f", Seconds(Now()) - Seconds(startTime)) + " seconds";
  text += "\nInitial Memory: " + std::to_string(initialFreeMemory) + " bytes";
  uint64_t freeNow = FreeMemory();
  uint64_t used = initialFreeMemory > freeNow ? initialFreeMemory - freeNow : 0;
  double percent = initialFreeMemory == 0 ? 0.0 : used * 100.0 / static_cast<double>(initialFreeMemory);
  text += "\nMemory used:    " + std::to_string(used) + " bytes (" + Format("%.1f", percent) + "%)";
  text += "\nLoad Addr:      $";
  WriteHexWord(text, context.loadAddress);
  if (context.noLoadAddress) text += " (Not stored in file)";
  unsigned blocks = context.blockBytesUsed / 254u + 1u;
  text += "\nOutput size:    $";
  WriteHexWord(text, context.blockBytesUsed);
  text += " bytes (" + std::to_string(blocks) + " block" + (blocks != 1 ? "s)\n" : ")\n");
  Write(Channel::Stdout, text.data(), text.size());
}

}  // namespace keldra
