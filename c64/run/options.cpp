// c64run's options as a table: each entry names its option, its value and what it does, and
// carries the function that stores it, so that the parser and the usage text cannot differ.
#include "c64/run/options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "c64/run/messages.h"

namespace c64 {
namespace {

/// One row of the table: an option, or a heading of the usage when `name` is null.
struct OptionEntry {
  const char* name;   ///< "--keys"
  const char* value;  ///< what follows it in the usage ("STRING"); null for a switch
  const char* help;   ///< the usage's line for it (or the heading); null for another spelling
  bool (*apply)(Options& o, const char* option, const char* value);  ///< false after saying why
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

constexpr uint32_t kMostTraced = 1'000'000;

// ADDR = number | label. A text starting with a digit or '$' is a number; anything else is a
// label's name, looked up once the label file is read.
bool ParseAddress(const char* option, const std::string& text, AddressArgument& out) {
  const bool number = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '$');
  if (!number && !text.empty()) {
    out = {std::nullopt, text};
    return true;
  }
  const auto value = ParseNumber(text);
  if (!value || *value > 0xFFFF) return Fail(std::string("bad address for ") + option + ": " + text);
  out = {static_cast<uint16_t>(*value), ""};
  return true;
}

bool ParseAddress(const char* option, const char* text, std::optional<AddressArgument>& out) {
  AddressArgument address;
  if (!ParseAddress(option, std::string(text), address)) return false;
  out = address;
  return true;
}

bool SetKeys(Options& o, const char*, const char* value) {
  o.keys = value;
  return true;
}

bool SetMaxCycles(Options& o, const char* option, const char* value) {
  const auto cycles = ParseNumber(value);
  if (!cycles) return Fail(std::string("bad cycle count for ") + option + ": " + value);
  o.maxCycles = *cycles;
  o.maxCyclesGiven = true;
  return true;
}

bool SetStart(Options& o, const char* option, const char* value) { return ParseAddress(option, value, o.start); }
bool SetUntil(Options& o, const char* option, const char* value) { return ParseAddress(option, value, o.until); }

bool SetPng(Options& o, const char*, const char* value) {
  o.frames.png = value;
  return true;
}

bool SetVideo(Options& o, const char*, const char* value) {
  o.frames.video = value;
  return true;
}

bool SetFramesText(Options& o, const char*, const char* value) {
  o.frames.framesText = value;
  return true;
}

bool SetFromCycle(Options& o, const char*, const char* value) {
  std::string error;
  return ParseFromCycle(value, o.frames, error) || Fail(error);
}

bool SetFrameCount(Options& o, const char*, const char* value) {
  std::string error;
  return ParseFrameCount(value, o.frames, error) || Fail(error);
}

bool SetWav(Options& o, const char*, const char* value) {
  o.wav = value;
  return true;
}

bool SetLabels(Options& o, const char*, const char* value) {
  o.labels = value;
  return true;
}

bool AddBreak(Options& o, const char* option, const char* value) {
  AddressArgument address;
  if (!ParseAddress(option, std::string(value), address)) return false;
  o.breaks.push_back(address);
  return true;
}

bool SetTrace(Options& o, const char* option, const char* value) {
  const auto steps = ParseNumber(value);
  if (!steps || *steps == 0 || *steps > kMostTraced) {
    return Fail(std::string("bad count for ") + option + " (1 to " + std::to_string(kMostTraced) + "): " + value);
  }
  o.trace = static_cast<uint32_t>(*steps);
  return true;
}

// ADDR[-ADDR]: the first '-' after the start splits a range (no label has one).
bool AddWatch(Options& o, const char* option, const char* value) {
  const std::string text = value;
  const size_t dash = text.find('-', 1);
  WatchArgument watch;
  if (!ParseAddress(option, text.substr(0, dash), watch.first)) return false;
  watch.last = watch.first;
  if (dash != std::string::npos && !ParseAddress(option, text.substr(dash + 1), watch.last)) return false;
  o.watches.push_back(watch);
  return true;
}

// Switches: each sets its flag.
bool SetUntilGetinExhausted(Options& o, const char*, const char*) { return o.untilGetinExhausted = true; }
bool SetScreen(Options& o, const char*, const char*) { return o.screen = true; }
bool SetCycles(Options& o, const char*, const char*) { return o.cycles = true; }
bool SetIrq(Options& o, const char*, const char*) { return o.irqGiven = true; }
bool SetNoIrq(Options& o, const char*, const char*) {
  o.irq = false;
  return true;
}
bool SetGuard(Options& o, const char*, const char*) { return o.guard = true; }
bool SetGuardKernal(Options& o, const char*, const char*) { return o.guardKernal = true; }
bool SetHelp(Options& o, const char*, const char*) { return o.help = true; }
bool SetWindow(Options& o, const char*, const char*) { return o.window = true; }

constexpr OptionEntry kOptions[] = {
  {"--help", nullptr, "print this text on standard output (also -h)", SetHelp},
  {"-h", nullptr, nullptr, SetHelp},
  {nullptr, nullptr, "Running:", nullptr},
  {"--window", nullptr, "play it in a window, in real time, with its sound (keys below)", SetWindow},
  {"--keys", "STRING", "the keys to press, e.g. \"WASD{RETURN}{F1}{13}\"", SetKeys},
  {"--max-cycles", "N", "stop after N cycles (default 100000000, 101 s; in a window none)", SetMaxCycles},
  {"--until-getin-exhausted", nullptr, "stop when GETIN is called with no key left", SetUntilGetinExhausted},
  {"--start", "ADDR", "start there instead of at the SYS address", SetStart},
  {"--until", "ADDR", "stop before the instruction there", SetUntil},
  {"--no-irq", nullptr, "no system interrupt: GETIN hands the keys out one by one", SetNoIrq},
  {"--irq", nullptr, "the system interrupt runs (the default): the keys are typed", SetIrq},
  {nullptr, nullptr, "Output:", nullptr},
  {"--screen", nullptr, "print the visible screen and colour RAM at the end", SetScreen},
  {"--cycles", nullptr, "print the cycle count at the end", SetCycles},
  {"--png", "FILE", "write the last complete frame the C64 displayed", SetPng},
  {"--video", "FILE.gif", "write the displayed frames as an animated GIF, 50 a second", SetVideo},
  {"--frames-text", "FILE", "write the displayed frames' rows and colours as text", SetFramesText},
  {"--from-cycle", "N", "--video and --frames-text from the frame drawn at cycle N", SetFromCycle},
  {"--frames", "N", "--video and --frames-text: at most N frames", SetFrameCount},
  {"--wav", "FILE", "write the run's sound (the SID: 16-bit mono, 44100 Hz)", SetWav},
  {nullptr, nullptr, "Checking:", nullptr},
  {"--guard", nullptr, "report writes into the KERNAL's and BASIC's RAM", SetGuard},
  {"--guard-kernal", nullptr, "report writes into the KERNAL's RAM", SetGuardKernal},
  {nullptr, nullptr, "Debugging:", nullptr},
  {"--labels", "FILE.LBL", "name addresses by keldra-labels' labels (main:loop+3)", SetLabels},
  {"--break", "ADDR", "stop there; print the registers and the next instructions", AddBreak},
  {"--trace", "N", "print the last N instructions before the stop", SetTrace},
  {"--watch", "ADDR[-ADDR]", "report each write there with its instruction", AddWatch},
};

const OptionEntry* FindOption(const std::string& name) {
  for (const OptionEntry& entry : kOptions) {
    if (entry.name && name == entry.name) return &entry;
  }
  return nullptr;
}

// Reads the option at argv[i] (and its value, advancing i).
bool ParseOption(int argc, char** argv, int& i, Options& o) {
  const OptionEntry* entry = FindOption(argv[i]);
  if (!entry) return Fail(std::string("unknown option: ") + argv[i]);
  if (!entry->value) return entry->apply(o, entry->name, nullptr);
  if (i + 1 >= argc) return Fail(std::string(entry->name) + " needs a value");
  return entry->apply(o, entry->name, argv[++i]);
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc && !o.help; ++i) {
    if (argv[i][0] == '-' && argv[i][1] != '\0') {
      if (!ParseOption(argc, argv, i, o)) return false;
    } else if (o.file.empty()) {
      o.file = argv[i];
    } else {
      return Fail(std::string("more than one program file: ") + argv[i]);
    }
  }
  if (o.help) return true;
  if (o.file.empty()) return Fail("no program file given");
  if (o.guard && o.guardKernal) return Fail("--guard and --guard-kernal exclude each other");
  if (o.irqGiven && !o.irq) return Fail("--irq and --no-irq exclude each other");
  if (o.window && o.untilGetinExhausted) {
    return Fail("--window and --until-getin-exhausted exclude each other (the player types the keys)");
  }
  std::string error;
  return CheckFrameOptions(o.frames, error) || Fail(error);
}

std::string Usage() {
  std::string text =
      "usage: c64run PROGRAM.PRG|DISK.D64 [options]\n"
      "Runs a program file, or the first program file of a 1541 disk image (as LOAD\"*\",8,1\n"
      "and RUN would), from the SYS address of its BASIC line (or from --start) as a C64 does,\n"
      "its 60 Hz system interrupt running (jiffy clock, keyboard scan: the keys are typed into\n"
      "the keyboard buffer), until it returns, loops on a jump to itself, reaches --until or a\n"
      "--break, uses up the keys (--until-getin-exhausted) or its cycles. GETIN ($FFE4) reads\n"
      "the keys; CHROUT ($FFD2) output is printed.\n";
  for (const OptionEntry& entry : kOptions) {
    if (!entry.help) continue;
    if (!entry.name) {
      text += std::string(entry.help) + "\n";
      continue;
    }
    std::string left = std::string(entry.name) + (entry.value ? std::string(" ") + entry.value : "");
    char line[160];
    std::snprintf(line, sizeof line, "  %-24s %s\n", left.c_str(), entry.help);
    text += line;
  }
  text +=
      "ADDR is decimal, $hex or 0xhex, or a label of --labels; --break and --watch may be\n"
      "given more than once. A fault (BRK, undefined opcode, unemulated KERNAL call) prints the\n"
      "last 16 instructions.\n"
      "In the window the host's keys are the C64's: letters, digits and punctuation as typed,\n"
      "RETURN (Enter), DEL (Backspace), RUN/STOP (Esc), CLR/HOME (Home), the cursor keys and\n"
      "F1-F8 (SHIFT added for up, left, F2, F4, F6, F8), CTRL (Ctrl), C= (the left Alt). F9\n"
      "pauses and goes on, F11 runs as fast as the host can and back, F12 writes the picture\n"
      "shown as PROGRAM-1.png, PROGRAM-2.png ...; closing the window ends the run (status 0).\n"
      "Exit status: 0 ended as asked, 1 usage, load, window, picture, video, text or WAV error,\n"
      "2 BRK, undefined opcode or unemulated KERNAL call, 3 cycle budget used up, 4 ended as\n"
      "asked but the guard caught writes.\n";
  return text;
}

}  // namespace c64
