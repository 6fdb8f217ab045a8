// keldra-labels: options in the --long form, then the source found and
// assembled as keldra assembles it (same messages, the list of aliases never
// used included, same exit status), and NAME.LBL written where keldra would
// write NAME.PRG, which stays untouched.
#include "keldra/driver/labels_entry.h"

#include <cstring>
#include <string>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/interrupt.h"
#include "keldra/driver/assembly.h"
#include "keldra/lex/found_files.h"
#include "keldra/link/placement.h"
#include "keldra/link/resolution.h"
#include "keldra/output/labels.h"
#include "keldra/output/output_name.h"
#include "keldra/output/unused_aliases.h"

namespace keldra {
namespace {

constexpr const char* kUsage =
    "Usage: keldra-labels [OPTION]... SOURCE\n"
    "Assembles SOURCE (found as typed, else with .ASM added) as keldra does, without writing\n"
    "NAME.PRG, and writes NAME.LBL: every block and label with its address, one \"al\" line each\n"
    "as ld65 -Ln writes them for the VICE monitor (x64sc -moncommands NAME.LBL). Labels are\n"
    "named block:label, blocks by their names.\n"
    "\n"
    "  --map          print the block map: block, start, last address, size, source file\n"
    "  --deps FILE    write to FILE a make rule: NAME.PRG and every file the run read, and an\n"
    "                 empty rule for each library\n"
    "  --no-warnings  print no warnings\n"
    "  -h, --help     print this text\n"
    "  --version      print the version\n";

struct Options {
  char* source = nullptr;
  bool map = false;
  const char* deps = nullptr;
  bool noWarnings = false;
  bool help = false;
  bool version = false;
};

bool TellWhy(const std::string& reason) {
  std::string text = "keldra-labels: " + reason + "\n";
  Write(Channel::Console, text.data(), text.size());
  return false;
}

// False, with the reason on the console, for an option it does not know, a
// second source or none at all.
bool ReadOptions(int argc, char** argv, Options& options) {
  for (int k = 1; k < argc; ++k) {
    char* word = argv[k];
    if (std::strcmp(word, "--map") == 0) {
      options.map = true;
    } else if (std::strcmp(word, "--deps") == 0) {
      if (k + 1 == argc) return TellWhy("--deps needs the name of the file to write");
      options.deps = argv[++k];
    } else if (std::strncmp(word, "--deps=", 7) == 0) {
      options.deps = word + 7;
    } else if (std::strcmp(word, "--no-warnings") == 0) {
      options.noWarnings = true;
    } else if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
      options.help = true;
    } else if (std::strcmp(word, "--version") == 0) {
      options.version = true;
    } else if (std::strncmp(word, "--", 2) == 0 || options.source != nullptr) {
      return TellWhy(std::string(options.source != nullptr && word[0] != '-' ? "a second source: " : "unknown option: ") + word);
    } else {
      options.source = word;
    }
  }
  if (options.deps != nullptr && options.deps[0] == '\0') return TellWhy("--deps needs the name of the file to write");
  return options.help || options.version || options.source != nullptr;
}

void PrintUsage(Channel channel) {
  Flush(Channel::Stdout);
  Write(channel, kUsage, std::strlen(kUsage));
  Flush(channel);
}

void PrintSuccessLine(const std::string& labelName, uint32_t lines) {
  Flush(Channel::Stdout);
  std::string text = "keldra-labels: " + std::to_string(lines) + " labels written to " + labelName + "\n";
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
  if (options.version) {
    std::string text = std::string("keldra-labels, KELDRA Version ") + kVersion + ", " + kVersionDate + "\n";
    Write(Channel::Stdout, text.data(), text.size());
    Flush(Channel::Stdout);
    return 0;
  }
  AssemblyContext& context = Context();
  context.noWarnings = options.noWarnings ? 1 : 0;
  WarnOfOtherMatches(FindSource(options.source, context), nullptr);
  ReadSource(context);
  PlaceBlocks(context.sourceName);
  ResolveFixups();
  ResolveNearJumps();
  PlacedProgram program = ThePlacedProgram(RunFigures{});
  uint32_t lines = WriteLabelFile(program);
  if (options.deps != nullptr) WriteDependencies(program, options.deps);
  if (!options.noWarnings) ReportUnusedAliases(program);
  if (options.map) PrintBlockMap(program);
  PrintSuccessLine(BesideSource(program, "LBL"), lines);
  Flush(Channel::Stdout);
  return 0;
}

}  // namespace keldra
