// keldra-labels: options in the --long form, then the source found and
// assembled as keldra assembles it (same messages, same exit status), and
// NAME.LBL written where keldra would write NAME.PRG, which stays untouched.
#include "keldra/driver/labels_entry.h"

#include <cstring>
#include <string>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/interrupt.h"
#include "keldra/driver/assembly.h"
#include "keldra/link/placement.h"
#include "keldra/link/resolution.h"
#include "keldra/output/labels.h"

namespace keldra {
namespace {

constexpr const char* kUsage =
    "Usage: keldra-labels [OPTION]... SOURCE\n"
    "Assembles SOURCE (found as typed, else with .ASM added) as keldra does, without writing\n"
    "NAME.PRG, and writes NAME.LBL: every block and label with its address, one \"al\" line each\n"
    "as ld65 -Ln writes them for the VICE monitor (x64sc -moncommands NAME.LBL). Labels are\n"
    "named block.label, blocks by their names.\n"
    "\n"
    "  --map          print the block map: block, start, last address, size, source file\n"
    "  --deps         print a make rule: NAME.PRG and every file the run read\n"
    "  --no-warnings  print no warnings\n"
    "  --help         print this text\n";

struct Options {
  char* source = nullptr;
  bool map = false;
  bool deps = false;
  bool noWarnings = false;
  bool help = false;
};

// False, with the reason on the console, for an option it does not know, a
// second source or none at all.
bool ReadOptions(int argc, char** argv, Options& options) {
  for (int k = 1; k < argc; ++k) {
    char* word = argv[k];
    if (std::strcmp(word, "--map") == 0) {
      options.map = true;
    } else if (std::strcmp(word, "--deps") == 0) {
      options.deps = true;
    } else if (std::strcmp(word, "--no-warnings") == 0) {
      options.noWarnings = true;
    } else if (std::strcmp(word, "--help") == 0) {
      options.help = true;
    } else if (std::strncmp(word, "--", 2) == 0 || options.source != nullptr) {
      std::string text = std::string("keldra-labels: ") + (options.source != nullptr && word[0] != '-' ? "a second source: " : "unknown option: ") + word + "\n";
      Write(Channel::Console, text.data(), text.size());
      return false;
    } else {
      options.source = word;
    }
  }
  return options.help || options.source != nullptr;
}

void PrintUsage(Channel channel) {
  Flush(Channel::Stdout);
  Write(channel, kUsage, std::strlen(kUsage));
  Flush(channel);
}

void PrintSuccessLine(const AsmString& labelName, uint32_t lines) {
  Flush(Channel::Stdout);
  std::string text = "keldra-labels: " + std::to_string(lines) + " labels written to " + labelName.c_str() + "\n";
  Write(Channel::Console, text.data(), text.size());
  Flush(Channel::Console);
}

}  // namespace

int RunKeldraLabels(int argc, char** argv) {
  InstallInterruptHandler();
  KeepRunningWhenWritesFail();
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    PrintUsage(Channel::Console);
    return 1;
  }
  if (options.help) {
    PrintUsage(Channel::Stdout);
    return 0;
  }
  AssemblyContext& context = Context();
  context.noWarnings = options.noWarnings ? 1 : 0;
  FindSource(options.source, context);
  ReadSource(context);
  PlaceBlocks(context.sourceName);
  ResolveFixups();
  ResolveNearJumps();
  PlacedProgram program = ThePlacedProgram(RunFigures{});
  uint32_t lines = WriteLabelFile(program);
  if (options.map) PrintBlockMap(program);
  if (options.deps) PrintDependencies(program);
  AsmString labelName = BesideSource(program, ".LBL");
  PrintSuccessLine(labelName, lines);
  Flush(Channel::Stdout);
  return 0;
}

}  // namespace keldra
