// c64run: loads a C64 program file, runs it on the kit's 6502 emulator and prints what was asked.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "c64/chips/io.h"
#include "c64/machine/text.h"
#include "c64/run/png_file.h"
#include "c64/screen/picture.h"
#include "c64/system/run.h"

namespace {

using namespace c64;

constexpr uint64_t kDefaultMaxCycles = 100'000'000;  // about 100 seconds of C64 time

// Exit statuses: the program ended as asked, the run could not start, the CPU met something
// it cannot go on from, or the cycle budget ran out first.
constexpr int kExitEnded = 0;
constexpr int kExitUsage = 1;
constexpr int kExitFault = 2;
constexpr int kExitBudget = 3;
constexpr int kExitGuard = 4;  // ended as asked, but the guard caught writes

constexpr const char* kUsage =
    "usage: c64run FILE.PRG [--keys STRING] [--max-cycles N] [--until-getin-exhausted]\n"
    "              [--start ADDR] [--until ADDR] [--irq] [--guard | --guard-kernal]\n"
    "              [--screen] [--cycles] [--png FILE]\n"
    "Runs FILE.PRG from the SYS address of its BASIC line (or from --start) until it returns,\n"
    "loops on a jump to itself, reaches --until, uses up the keys (--until-getin-exhausted)\n"
    "or N cycles (default 100000000). GETIN ($FFE4) reads --keys, e.g. \"WASD{RETURN}{F1}{13}\";\n"
    "CHROUT ($FFD2) output is printed. --irq runs the C64's 60 Hz interrupt (jiffy clock,\n"
    "keyboard scan): the keys are then typed into the keyboard buffer. --guard reports the\n"
    "program's writes into the KERNAL's and BASIC's RAM, --guard-kernal into the KERNAL's.\n"
    "--screen dumps the visible screen and colour RAM, --cycles prints the cycle count,\n"
    "--png writes a picture of the screen at the end. ADDR is decimal, $hex or 0xhex.\n"
    "Exit status: 0 ended as asked, 1 usage, load or picture error, 2 BRK, undefined opcode or\n"
    "unemulated KERNAL call, 3 cycle budget used up, 4 ended as asked but the guard caught writes.\n";

struct Options {
  std::string file;
  std::string keys;
  uint64_t maxCycles = kDefaultMaxCycles;
  bool untilGetinExhausted = false;
  std::optional<uint16_t> start;
  std::optional<uint16_t> until;
  bool screen = false;
  bool cycles = false;
  bool irq = false;
  bool guard = false;
  bool guardKernal = false;
  std::string png;
};

// A number written in decimal, or in hex after "$" or "0x"; nullopt when it is not one.
std::optional<uint64_t> ParseNumber(const std::string& text) {
  size_t first = 0;
  if (text.rfind("$", 0) == 0) first = 1;
  if (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0) first = 2;
  const int base = first == 0 ? 10 : 16;
  if (first >= text.size() || text.size() - first > 19) return std::nullopt;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str() + first, &end, base);
  if (*end != '\0' || text[first] == '-' || text[first] == '+') return std::nullopt;
  return value;
}

bool Fail(const std::string& message) {
  std::fprintf(stderr, "c64run: %s\n", message.c_str());
  return false;
}

bool ParseAddress(const std::string& option, const char* text, std::optional<uint16_t>& out) {
  const auto value = ParseNumber(text);
  if (!value || *value > 0xFFFF) return Fail("bad address for " + option + ": " + text);
  out = static_cast<uint16_t>(*value);
  return true;
}

bool ParseCycles(const char* text, uint64_t& out) {
  const auto value = ParseNumber(text);
  if (!value) return Fail(std::string("bad cycle count for --max-cycles: ") + text);
  out = *value;
  return true;
}

// Reads the option at argv[i] (and its value, advancing i); false after printing why not.
bool ParseOption(int argc, char** argv, int& i, Options& o) {
  const std::string arg = argv[i];
  bool* flag = arg == "--until-getin-exhausted" ? &o.untilGetinExhausted
               : arg == "--screen"              ? &o.screen
               : arg == "--cycles"              ? &o.cycles
               : arg == "--irq"                 ? &o.irq
               : arg == "--guard"               ? &o.guard
               : arg == "--guard-kernal"        ? &o.guardKernal
                                                : nullptr;
  if (flag) {
    *flag = true;
    return true;
  }
  const bool takesValue =
      arg == "--keys" || arg == "--max-cycles" || arg == "--start" || arg == "--until" || arg == "--png";
  if (!takesValue) return Fail("unknown option: " + arg);
  if (i + 1 >= argc) return Fail(arg + " needs a value");
  const char* value = argv[++i];
  if (arg == "--keys" || arg == "--png") {
    (arg == "--keys" ? o.keys : o.png) = value;
    return true;
  }
  if (arg == "--max-cycles") return ParseCycles(value, o.maxCycles);
  return ParseAddress(arg, value, arg == "--start" ? o.start : o.until);
}

bool ParseCommandLine(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-' && argv[i][1] != '\0') {
      if (!ParseOption(argc, argv, i, o)) return false;
    } else if (o.file.empty()) {
      o.file = argv[i];
    } else {
      return Fail(std::string("more than one program file: ") + argv[i]);
    }
  }
  if (o.file.empty()) return Fail("no program file given");
  if (o.guard && o.guardKernal) return Fail("--guard and --guard-kernal exclude each other");
  return true;
}

// Loads the program, the keys and the start address into a fresh machine.
bool Prepare(const Options& o, Machine& machine) {
  PrepareC64(machine);
  const LoadResult load = LoadPrgFile(machine.cpu.memory, o.file);
  if (!load.ok) return Fail(o.file + ": " + load.error);
  const KeyScript script = ParseKeyScript(o.keys);
  if (!script.ok) return Fail(script.error);
  machine.keys = script.keys;
  uint16_t start = o.start.value_or(0);
  if (!o.start) {
    const SysResult sys = FindSysAddress(machine.cpu.memory);
    if (!sys.ok) return Fail(o.file + ": " + sys.error + " (give --start ADDR)");
    start = sys.address;
  }
  StartAt(machine, start);
  if (o.irq) StartSystemInterrupt(machine);
  machine.guard = o.guard ? GuardMode::kSystem : o.guardKernal ? GuardMode::kKernal : GuardMode::kOff;
  return true;
}

int ExitStatus(const C64Stop& stop, bool guardCaught) {
  const int ended = guardCaught ? kExitGuard : kExitEnded;
  if (stop.reason == C64StopReason::kUnemulatedKernal) return kExitFault;
  if (stop.reason != C64StopReason::kCpu) return ended;
  switch (stop.cpu.reason) {
    case StopReason::kBrk:
    case StopReason::kUndefinedOpcode: return kExitFault;
    case StopReason::kCycleBudget: return kExitBudget;
    case StopReason::kAddress:
    case StopReason::kSelfLoop: return ended;
  }
  return kExitFault;
}

void PrintResults(const Options& o, const Machine& machine) {
  std::string text = PetsciiToText(machine.output);
  if (!text.empty() && text.back() != '\n') text += '\n';
  std::fputs(text.c_str(), stdout);
  if (o.screen) std::fputs(DumpScreen(machine.cpu.memory, VisibleScreen(machine.cpu.memory)).c_str(), stdout);
  if (o.cycles) std::printf("cycles %llu\n", static_cast<unsigned long long>(machine.cpu.cycles));
}

// The picture of the screen as the run left it; false after printing why it was not written.
bool WritePicture(const Options& o, const Machine& machine) {
  if (o.png.empty()) return true;
  std::string error;
  if (WritePicturePng(o.png, DrawScreen(machine.cpu.memory), error)) return true;
  return Fail(error);
}

void PrintGuardHits(const Machine& machine) {
  const std::string hits = DescribeGuardHits(machine.guardHits);
  for (size_t at = 0; at < hits.size();) {
    const size_t end = hits.find('\n', at);
    std::fprintf(stderr, "c64run: %s\n", hits.substr(at, end - at).c_str());
    at = end + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (argc < 2 || !ParseCommandLine(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }
  auto machine = std::make_unique<Machine>();
  if (!Prepare(options, *machine)) return kExitUsage;
  C64Limits limits;
  limits.cpu.maxCycles = options.maxCycles;
  limits.cpu.stopAt = options.until;
  limits.stopWhenKeysExhausted = options.untilGetinExhausted;
  const C64Stop stop = RunC64(*machine, limits);
  PrintResults(options, *machine);
  const bool pictured = WritePicture(options, *machine);
  PrintGuardHits(*machine);
  std::fprintf(stderr, "c64run: stopped after %llu cycles: %s\n",
               static_cast<unsigned long long>(machine->cpu.cycles), DescribeC64Stop(*machine, stop).c_str());
  return pictured ? ExitStatus(stop, !machine->guardHits.empty()) : kExitUsage;
}
