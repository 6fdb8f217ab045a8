// c64run: loads a C64 program file, runs it on the kit's 6502 emulator and prints what was asked.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "c64/chips/io.h"
#include "c64/machine/program_file.h"
#include "c64/machine/text.h"
#include "c64/play/player.h"
#include "c64/run/debugging.h"
#include "c64/run/frame_outputs.h"
#include "c64/run/messages.h"
#include "c64/run/options.h"
#include "c64/run/stop_report.h"
#include "c64/run/video_file.h"
#include "c64/run/wav_file.h"
#include "c64/system/run.h"
#include "c64/system/run_frames.h"

namespace {

using namespace c64;

// Exit statuses: the program ended as asked, the run could not start, the CPU met something
// it cannot go on from, or the cycle budget ran out first.
constexpr int kExitEnded = 0;
constexpr int kExitUsage = 1;
constexpr int kExitFault = 2;
constexpr int kExitBudget = 3;
constexpr int kExitGuard = 4;  // ended as asked, but the guard caught writes

// The SID's sound is made into samples only when it is to be written: most runs need none.
// A run of more than half an hour keeps the first half hour.
constexpr size_t kWavKeptSamples = size_t{30} * 60 * kSidSampleRate;

void StartRunSound(const Options& o, Machine& machine) {
  if (!o.wav.empty() && !o.window) StartSound(machine, kWavKeptSamples);
}

// The run's sound as a WAV file: what the window kept as it played, or what the SID made;
// false after printing why it was not written.
bool WriteRunSound(const Options& o, Machine& machine, PlayKeeping& played) {
  if (o.wav.empty()) return true;
  std::vector<int16_t> made;
  if (!o.window) TakeSound(machine, made);
  const std::vector<int16_t>& samples = o.window ? *played.sound : made;
  if (machine.sid.samples.dropped > 0 || played.soundCut > 0) {
    std::fprintf(stderr, "c64run: %s: the sound is cut at %zu minutes\n", o.wav.c_str(), kWavKeptSamples / kSidSampleRate / 60);
  }
  std::string error;
  return WriteWavFile(o.wav, samples, error) || Fail(error);
}

// Loads the program, the keys, the labels and the start address into a fresh machine.
bool Prepare(const Options& o, Machine& machine, Debugging& debugging) {
  PrepareC64(machine);
  const LoadResult load = LoadProgramFile(machine.cpu.memory, o.file);
  if (!load.ok) return Fail(o.file + ": " + load.error);
  const KeyScript script = ParseKeyScript(o.keys);
  if (!script.ok) return Fail(script.error);
  machine.keys = script.keys;
  std::string error;
  if (!SetUpDebugging(o, debugging, error)) return Fail(error);
  uint16_t start = debugging.start.value_or(0);
  if (!debugging.start) {
    const SysResult sys = FindSysAddress(machine.cpu.memory);
    if (!sys.ok) return Fail(o.file + ": " + sys.error + " (give --start ADDR)");
    start = sys.address;
  }
  StartAt(machine, start);
  if (o.irq) StartSystemInterrupt(machine);
  StartRunSound(o, machine);
  machine.guard = o.guard ? GuardMode::kSystem : o.guardKernal ? GuardMode::kKernal : GuardMode::kOff;
  AttachDebugging(o, debugging, machine);
  return true;
}

int ExitStatus(const C64Stop& stop, bool guardCaught) {
  const int ended = guardCaught ? kExitGuard : kExitEnded;
  if (IsFault(stop)) return kExitFault;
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
  std::fflush(stdout);  // before the reports on standard error, in a pipe as on a terminal
}

// The run, with the displayed frames made when they are asked for: all of them for a video
// or text, or only the last for a picture. In the window every frame is made and shown, and
// the stretch and the sound are kept as it plays.
C64Stop RunMakingFrames(const Options& o, Machine& machine, const C64Limits& limits, FrameOutputs& outputs,
                        PlayKeeping& played) {
  if (o.window) {
    if (WantsStretch(o.frames)) played.eachFrame = [&outputs](const DisplayedFrame& frame) { TakeFrame(outputs, frame); };
    return Play(machine, limits, played);
  }
  if (!WantsFrames(o.frames)) return RunC64(machine, limits);
  StartDisplay(machine.io.display, machine.cpu.memory, machine.cpu.cycles);
  if (!WantsStretch(o.frames)) return RunC64(machine, limits);
  return RunC64Frames(machine, limits, [&outputs](const DisplayedFrame& frame) { TakeFrame(outputs, frame); });
}

// The picture, video and text of the displayed frames; false after printing why one of them
// was not written.
bool WriteFrames(const Options& o, FrameOutputs& outputs, const Machine& machine) {
  if (!WantsFrames(o.frames)) return true;
  std::string errors;
  if (WriteFrameOutputs(outputs, machine, errors)) return true;
  PrintEachLine(errors);
  return false;
}

// The steps that led to the stop (those --trace asks for, the last 16 of a fault), and at a
// break point or a fault the registers and the beam; at a break point the instructions
// that come next.
void PrintStopReport(const Options& o, const Machine& machine, const C64Stop& stop, const Labels& labels) {
  const bool fault = IsFault(stop);
  const bool breakPoint = stop.reason == C64StopReason::kBreakPoint;
  std::string text;
  if (o.trace > 0 || fault) text += TraceReport(machine, o.trace > 0 ? o.trace : kFaultSteps, labels);
  if (fault || breakPoint) text += RegistersReport(machine);
  if (breakPoint) text += NextInstructionsReport(machine, kNextInstructions, labels);
  std::fputs(text.c_str(), stderr);
}

}  // namespace

// The window, opened once the program has loaded; false after printing why it did not open.
bool OpenWindow(const Options& o) {
  if (!o.window) return true;
  PlaySetup setup;
  const std::filesystem::path file(o.file);
  setup.title = "c64run " + file.filename().string();
  setup.shotStem = file.stem().string();
  std::string error;
  if (OpenPlayer(setup, error)) return true;
  return Fail("Graphics error: " + error);
}

std::string DescribeRunStop(const Options& o, const Machine& machine, const C64Stop& stop, const Labels& labels) {
  if (o.window && stop.reason == C64StopReason::kEndedByRunner) return "the window was closed";
  return DescribeC64Stop(machine, stop, labels);
}

int main(int argc, char** argv) {
  Options options;
  if (argc < 2) {
    std::fputs(Usage().c_str(), stderr);
    return kExitUsage;
  }
  if (!ParseCommandLine(argc, argv, options)) {
    std::fputs("c64run: c64run --help lists the options\n", stderr);
    return kExitUsage;
  }
  if (options.help) {
    std::fputs(Usage().c_str(), stdout);
    return kExitEnded;
  }
  if (!options.frames.video.empty() && VideoLeftOut()) {
    Fail(std::string("--video: ") + VideoLeftOut());
    return kExitUsage;
  }
  if (options.window && !PlaySupported()) {
    Fail("--window: this build has no window (it was made without SDL2)");
    return kExitUsage;
  }
  auto machine = std::make_unique<Machine>();
  auto debugging = std::make_unique<Debugging>();
  if (!Prepare(options, *machine, *debugging) || !OpenWindow(options)) return kExitUsage;
  const Labels& labels = debugging->labels;
  C64Limits limits;
  limits.cpu.maxCycles = options.window && !options.maxCyclesGiven ? UINT64_MAX : options.maxCycles;
  limits.cpu.stopAt = debugging->until;
  limits.stopWhenKeysExhausted = options.untilGetinExhausted;
  if (debugging->anyBreak) limits.breakPoints = &debugging->breakPoints;
  auto outputs = std::make_unique<FrameOutputs>();
  outputs->options = options.frames;
  std::vector<int16_t> played;
  PlayKeeping keeping;
  if (!options.wav.empty()) {
    keeping.sound = &played;
    keeping.soundLimit = kWavKeptSamples;
  }
  const C64Stop stop = RunMakingFrames(options, *machine, limits, *outputs, keeping);
  PrintResults(options, *machine);
  const bool pictured = WriteFrames(options, *outputs, *machine);
  const bool sounded = WriteRunSound(options, *machine, keeping);
  PrintEachLine(DescribeGuardHits(machine->guardHits, labels));
  PrintStopReport(options, *machine, stop, labels);
  const std::string why = DescribeRunStop(options, *machine, stop, labels);
  std::fprintf(stderr, "c64run: stopped after %llu cycles: %s\n", static_cast<unsigned long long>(machine->cpu.cycles),
               why.c_str());
  if (options.window) {
    ShowUntilClosed("stopped: " + why);
    ClosePlayer();
  }
  return pictured && sounded ? ExitStatus(stop, !machine->guardHits.empty()) : kExitUsage;
}
