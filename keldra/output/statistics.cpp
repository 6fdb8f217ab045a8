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

// The value with that many decimals.
std::string Fixed(double value, int decimals) {
  char text[64];
  snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

double Seconds(WallTime time) { return static_cast<double>(time.seconds) + time.milliseconds / 1000.0; }

}  // namespace

void PrintStatistics(const PlacedProgram& program) {
  const AssemblyContext& context = program.context;
  const RunFigures& figures = program.figures;
  uint64_t initialFreeMemory = figures.initialFreeMemory;
  Flush(Channel::Stdout);
  std::string text = "\nInput size:     " + std::to_string(figures.inputLines) + " lines";
  text += "\nAssemble time:  " + Fixed(Seconds(Now()) - Seconds(figures.startTime), 2) + " seconds";
  text += "\nInitial Memory: " + std::to_string(initialFreeMemory) + " bytes";
  uint64_t freeNow = FreeMemory();
  uint64_t used = initialFreeMemory > freeNow ? initialFreeMemory - freeNow : 0;
  double percent = initialFreeMemory == 0 ? 0.0 : static_cast<double>(used) * 100.0 / static_cast<double>(initialFreeMemory);
  text += "\nMemory used:    " + std::to_string(used) + " bytes (" + Fixed(percent, 1) + "%)";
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
