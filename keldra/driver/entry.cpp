// The entry: switches read last-first, the source found, the phases run in
// their fixed order.
#include "keldra/driver/entry.h"

#include <cstdlib>
#include <cstring>

#include "keldra/assemble/aliases.h"
#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/interrupt.h"
#include "keldra/base/letter_case.h"
#include "keldra/base/memory.h"
#include "keldra/driver/assembly.h"
#include "keldra/driver/texts.h"
#include "keldra/lex/found_files.h"
#include "keldra/link/placement.h"
#include "keldra/link/resolution.h"
#include "keldra/output/listing.h"
#include "keldra/output/program_file.h"
#include "keldra/output/statistics.h"
#include "keldra/output/unused_aliases.h"

namespace keldra {
namespace {

[[noreturn]] void StopWithBanner() {
  PrintBanner();
  std::exit(1);
}

[[noreturn]] void StopWithNotice() {
  PrintVersionLine();
  PrintNotice();
  std::exit(1);
}

// Arguments after the first, the last one first: switches set flags, /F
// shows the notice, anything else the usage.
void ReadSwitches(int argc, char** argv, AssemblyContext& context) {
  for (int k = argc - 1; k >= 2; --k) {
    UpperCaseInPlace(argv[k]);
    const char* word = argv[k];
    if (EqualNoCase(word, "/D")) {
      context.listing = 1;
    } else if (EqualNoCase(word, "/N")) {
      context.noLoadAddress = 1;
    } else if (EqualNoCase(word, "/Q")) {
      context.quiet = 1;
    } else if (EqualNoCase(word, "/W")) {
      context.noWarnings = 1;
    } else if (EqualNoCase(word, "/F")) {
      StopWithNotice();
    } else {
      StopWithBanner();
    }
  }
}

// The options a program at a Linux desk answers: usage or version on
// standard output, and status 0, since nothing went wrong.
void AnswerLongOptions(int argc, char** argv) {
  if (argc < 2) return;
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    PrintBannerOnStandardOutput();
    std::exit(0);
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    PrintVersionOnStandardOutput();
    std::exit(0);
  }
}

void CheckFirstArgument(int argc, char** argv) {
  if (argc >= 2 && EqualNoCase(argv[1], "/F")) StopWithNotice();
  if (argc < 2 || EqualNoCase(argv[1], "/?")) StopWithBanner();
}

void PrintProgressLine(const AssemblyContext& context) {
  if (context.quiet) {
    Write(Channel::Console, "KELDRA: ");
  } else {
    Write(Channel::Stdout, "\n");
  }
  Write(Channel::Console, "Now assembling ");
  Write(Channel::Console, context.sourceName.c_str());
  Write(Channel::Console, "...");
  Flush(Channel::Console);
}

// The outputs in the order they appear, each with the switches that ask for
// it. Adding an output to KELDRA is one file in output/ and one line here.
struct OutputStep {
  bool (*wanted)(const AssemblyContext& context);
  OutputWriter write;
};

constexpr OutputStep kOutputs[] = {
    {[](const AssemblyContext&) { return true; }, WriteProgramFile},
    {[](const AssemblyContext& context) { return context.noWarnings == 0; }, ReportUnusedAliases},
    {[](const AssemblyContext& context) { return context.quiet == 0; }, PrintStatistics},
    {[](const AssemblyContext& context) { return context.listing != 0; }, WriteListing},
};

}  // namespace

int RunKeldra(int argc, char** argv) {
  RunFigures figures;
  figures.startTime = Now();
  figures.initialFreeMemory = InitialFreeMemory();
  InstallInterruptHandler();
  KeepRunningWhenWritesFail();
  AssemblyContext& context = Context();
  AnswerLongOptions(argc, argv);
  ReadSwitches(argc, argv, context);
  CheckFirstArgument(argc, argv);
  if (!context.quiet) PrintVersionLine();
  FoundFile source = FindSource(argv[1], context);
  PrintProgressLine(context);
  WarnOfOtherMatches(source, nullptr);

  figures.inputLines = ReadSource(context);
  PlaceBlocks(context.sourceName);
  ResolveFixups();
  ResolveNearJumps();
  PlacedProgram program = ThePlacedProgram(figures);
  for (const OutputStep& output : kOutputs) {
    if (output.wanted(context)) output.write(program);
  }
  Flush(Channel::Stdout);
  Flush(Channel::Console);
  return 0;
}

}  // namespace keldra
