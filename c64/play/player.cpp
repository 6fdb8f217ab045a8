// The window's run. Each completed frame: its sound to the speaker, the picture to the window
// when it shows something new, the window's events taken, the wait until the next frame is due
// (the events keep coming meanwhile), then the keys held in the matrix for the next frame.
#include "c64/play/player.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "c64/play/host_keys.h"
#include "c64/play/pacing.h"
#include "c64/play/window_picture.h"
#include "c64/run/png_file.h"
#include "c64/screen/colours.h"
#include "c64/screen/picture.h"
#include "platform/devices/sound.h"

namespace c64 {
namespace {

static_assert(kSidSampleRate == platform::kSoundSampleRate, "the SID's samples are played as they are made");

// The most the SID keeps between two frames: a second, far more than a frame makes.
constexpr size_t kSamplesBetweenFrames = kSidSampleRate;
constexpr int kPausedWaitMs = 250;

struct Player {
  bool open = false;
  PlaySetup setup;
  bool soundOpen = false;
  bool closed = false;
  bool paused = false;
  bool warp = false;
  bool stale = true;       // the window asked for its picture again
  bool staleSound = false; // the SID's samples not taken in warp, to be thrown away
  HostKeyboard keyboard;
  FramePacer pacer;
  DisplayedFrame shown;    // what the window shows
  bool anyShown = false;
  double lastShown = 0;    // when, in warp
  std::vector<uint8_t> pixels;
  std::vector<int16_t> samples;
  std::string note;        // after the title
};

Player gPlayer;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ShowTitle() {
  platform::SetWindowTitle(gPlayer.note.empty() ? gPlayer.setup.title : gPlayer.setup.title + " - " + gPlayer.note);
}

void SetNote(const std::string& note) {
  if (note == gPlayer.note) return;
  gPlayer.note = note;
  ShowTitle();
}

std::string StateNote() {
  if (gPlayer.paused) return "paused (F9 goes on)";
  if (gPlayer.warp) return "warp (F11: real time)";
  return "";
}

bool SameRow(const FrameRow& a, const FrameRow& b) {
  return a.codes == b.codes && a.colours == b.colours && a.characters == b.characters &&
         a.characterRom == b.characterRom && a.screenOn == b.screenOn && (a.characterRom || a.shapes == b.shapes);
}

// Whether two frames look alike: their lines' colours and their rows.
bool SameView(const DisplayedFrame& a, const DisplayedFrame& b) {
  if (a.border != b.border || a.background != b.background) return false;
  for (int row = 0; row < kTextRows; ++row) {
    if (!SameRow(a.rows[row], b.rows[row])) return false;
  }
  return true;
}

// The frame's picture at the window's size, shown pixel for pixel.
void Present(const DisplayedFrame& frame) {
  gPlayer.shown = frame;
  gPlayer.anyShown = true;
  gPlayer.stale = false;
  gPlayer.lastShown = Now();
  const platform::WindowSize size = platform::GetWindowSize();
  if (size.width <= 0 || size.height <= 0) return;
  gPlayer.pixels.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
  DrawWindowPicture(DrawFrame(frame), size.width, size.height, gPlayer.pixels.data());
  platform::Frame shown;
  shown.width = size.width;
  shown.height = size.height;
  shown.indexes = gPlayer.pixels.data();
  shown.palette = kC64Palette;
  platform::PresentFrame(shown);
}

void PresentAgainIfAsked() {
  if (gPlayer.stale && gPlayer.anyShown) Present(gPlayer.shown);
}

// The picture shown, as --png writes a frame, under the first name not taken.
void WriteScreenshot() {
  if (!gPlayer.anyShown) return;
  std::string name;
  for (int n = 1; name.empty() || std::filesystem::exists(name); ++n) {
    name = gPlayer.setup.shotStem + "-" + std::to_string(n) + ".png";
  }
  std::string error;
  if (!WritePicturePng(name, DrawFrame(gPlayer.shown), error)) {
    std::fprintf(stderr, "c64run: %s\n", error.c_str());
    SetNote("the screenshot was not written");
    return;
  }
  std::fprintf(stderr, "c64run: screenshot %s\n", name.c_str());
  SetNote("wrote " + name);
}

// The sound's queue started again, holding its target of silence, so that what comes next plays
// without a gap.
void RestartSound() {
  if (!gPlayer.soundOpen) return;
  platform::ClearSamples();
  const std::vector<int16_t> silence(kQueuedSoundTarget, 0);
  platform::QueueSamples(silence);
}

// The pacing from now on: frame `frame` begins now.
void RestartPacing(uint64_t frame) {
  StartPacing(gPlayer.pacer, frame, Now());
  RestartSound();
}

void TogglePause() {
  gPlayer.paused = !gPlayer.paused;
  if (gPlayer.paused && gPlayer.soundOpen) platform::ClearSamples();
  SetNote(StateNote());
}

void ToggleWarp() {
  gPlayer.warp = !gPlayer.warp;
  if (gPlayer.warp && gPlayer.soundOpen) platform::ClearSamples();
  SetNote(StateNote());
}

void TakeEvent(const platform::WindowEvent& event) {
  using platform::WindowEventType;
  switch (event.type) {
    case WindowEventType::kCloseRequest: gPlayer.closed = true; return;
    case WindowEventType::kResized:
    case WindowEventType::kExposed: gPlayer.stale = true; return;
    case WindowEventType::kKeyDown:
    case WindowEventType::kKeyUp:
      if (event.key == kPauseKey || event.key == kWarpKey || event.key == kScreenshotKey) {
        if (event.type == WindowEventType::kKeyUp || event.repeat) return;
        if (event.key == kPauseKey) TogglePause();
        if (event.key == kWarpKey) ToggleWarp();
        if (event.key == kScreenshotKey) WriteScreenshot();
        return;
      }
      break;
    default: break;
  }
  TakeKeyEvent(gPlayer.keyboard, event);
}

void PumpEvents() {
  platform::WindowEvent event;
  while (platform::PollWindowEvent(event)) TakeEvent(event);
  EndKeyEvents(gPlayer.keyboard);
  PresentAgainIfAsked();
}

// Takes the window's events until `due` (host seconds), or until the window is closed or paused.
void WaitUntil(double due) {
  for (;;) {
    PumpEvents();
    if (gPlayer.closed || gPlayer.paused) return;
    const double left = due - Now();
    if (left <= 0) return;
    platform::WindowEvent event;
    if (platform::WaitWindowEvent(event, static_cast<int>(std::ceil(left * 1000)))) TakeEvent(event);
  }
}

// While paused the run stands still, waiting on the window and costing nothing.
void WaitWhilePaused(uint64_t nextFrame) {
  if (!gPlayer.paused) return;
  while (gPlayer.paused && !gPlayer.closed) {
    platform::WindowEvent event;
    if (platform::WaitWindowEvent(event, kPausedWaitMs)) TakeEvent(event);
    PumpEvents();
  }
  RestartPacing(nextFrame);
}

void KeepSound(PlayKeeping& keeping) {
  if (!keeping.sound) return;
  const size_t room = keeping.soundLimit - std::min(keeping.soundLimit, keeping.sound->size());
  const size_t kept = std::min(room, gPlayer.samples.size());
  keeping.sound->insert(keeping.sound->end(), gPlayer.samples.begin(), gPlayer.samples.begin() + static_cast<ptrdiff_t>(kept));
  keeping.soundCut += gPlayer.samples.size() - kept;
}

// The sound made since the last frame: kept when asked, and played. In warp, with nothing to
// keep, the SID is left to drop its samples, which costs it far less than making them (the run
// goes faster), and what it kept meanwhile is thrown away when real time comes back.
void TakeFrameSound(Machine& machine, PlayKeeping& keeping) {
  if (gPlayer.warp && !keeping.sound) {
    gPlayer.staleSound = true;
    return;
  }
  gPlayer.samples.clear();
  TakeSound(machine, gPlayer.samples);
  if (gPlayer.staleSound) {
    gPlayer.staleSound = false;
    return;
  }
  KeepSound(keeping);
  if (!gPlayer.soundOpen || gPlayer.warp) return;
  platform::QueueSamples(gPlayer.samples);
  if (!FollowSound(gPlayer.pacer, platform::QueuedSamples(), platform::kSoundSampleRate)) RestartSound();
}

void ShowFrame(const DisplayedFrame& frame) {
  const bool due = !gPlayer.warp || Now() - gPlayer.lastShown >= kFrameSeconds;
  if (due && (gPlayer.stale || !gPlayer.anyShown || !SameView(frame, gPlayer.shown))) Present(frame);
}

bool TakeFrame(Machine& machine, const DisplayedFrame& frame, PlayKeeping& keeping) {
  TakeFrameSound(machine, keeping);
  if (keeping.eachFrame) keeping.eachFrame(frame);
  ShowFrame(frame);
  const uint64_t next = frame.number + 1;
  PumpEvents();
  WaitWhilePaused(next);
  if (!gPlayer.warp && !gPlayer.closed) {
    if (CatchUp(gPlayer.pacer, next, Now())) RestartPacing(next);
    WaitUntil(FrameDue(gPlayer.pacer, next));
    WaitWhilePaused(next);
  }
  ApplyKeyChanges(gPlayer.keyboard, next);
  machine.io.playerKeys = MatrixOf(gPlayer.keyboard);
  return !gPlayer.closed;
}

void SayWindowLost(platform::WindowLoss why) {
  std::fputs(why == platform::WindowLoss::kDisplayGone ? "c64run: Graphics error: the display went away\n"
                                                       : "c64run: Graphics error: the window was closed by another program\n",
             stderr);
  std::fflush(stderr);
}

}  // namespace

bool PlaySupported() { return platform::WindowSupported(); }

bool OpenPlayer(const PlaySetup& setup, std::string& error) {
  platform::WindowSetup window;
  window.title = setup.title;
  window.width = kWindowWidth;
  window.height = kWindowHeight;
  window.scale = 1;
  window.minimumWidth = kLeastWindowWidth;
  window.minimumHeight = kLeastWindowHeight;
  window.lost = SayWindowLost;
  if (!platform::OpenWindow(window, error)) return false;
  gPlayer = Player{};
  gPlayer.open = true;
  gPlayer.setup = setup;
  if (setup.sound) {
    std::string reason;
    gPlayer.soundOpen = platform::OpenSound(reason);
    if (!gPlayer.soundOpen) std::fprintf(stderr, "c64run: playing without sound: %s\n", reason.c_str());
  }
  return true;
}

C64Stop Play(Machine& machine, const C64Limits& limits, PlayKeeping& keeping) {
  machine.playerTyping = true;
  if (!machine.sid.samples.on) StartSound(machine, kSamplesBetweenFrames);
  if (!machine.io.display.on) StartDisplay(machine.io.display, machine.cpu.memory, machine.cpu.cycles);
  RestartPacing(machine.io.display.building.number);
  const C64Stop stop =
      RunC64FramesWhile(machine, limits, [&](const DisplayedFrame& frame) { return TakeFrame(machine, frame, keeping); });
  gPlayer.samples.clear();
  TakeSound(machine, gPlayer.samples);  // the part of a frame the run ended in
  KeepSound(keeping);
  return stop;
}

void ShowUntilClosed(const std::string& why) {
  if (!gPlayer.open) return;
  if (gPlayer.soundOpen) platform::ClearSamples();
  gPlayer.paused = gPlayer.warp = false;
  SetNote(why + " (close the window to end)");
  while (!gPlayer.closed) {
    platform::WindowEvent event;
    if (platform::WaitWindowEvent(event, kPausedWaitMs)) {
      const bool ours = event.type == platform::WindowEventType::kKeyDown && event.key == kScreenshotKey;
      if (ours && !event.repeat) WriteScreenshot();
      else if (event.type == platform::WindowEventType::kCloseRequest) gPlayer.closed = true;
      else if (event.type == platform::WindowEventType::kResized || event.type == platform::WindowEventType::kExposed) gPlayer.stale = true;
    }
    PresentAgainIfAsked();
  }
}

void ClosePlayer() {
  if (gPlayer.soundOpen) platform::CloseSound();
  platform::CloseWindow();
  gPlayer = Player{};
}

}  // namespace c64
