// c64run's window: the machine run in real time in the kit's window (platform/devices), its
// displayed frames drawn at PAL proportions, the host's keys held in the C64's keyboard matrix,
// the SID played through the kit's sound (platform/devices). The run is the headless run's
// (RunC64FramesWhile): the window only looks at each frame, paces, and changes the keys between.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "c64/system/run_frames.h"
#include "platform/devices/window.h"

namespace c64 {

/// The keys of the window itself (the C64 has no F9 to F12).
inline constexpr int kPauseKey = platform::kKeyF1 + 8;       ///< F9: pause and go on
inline constexpr int kWarpKey = platform::kKeyF1 + 10;       ///< F11: as fast as the host can, and back
inline constexpr int kScreenshotKey = platform::kKeyF1 + 11; ///< F12: the picture shown as a PNG

/// How the window opens.
struct PlaySetup {
  std::string title;     ///< the title bar's text
  std::string shotStem;  ///< screenshots are written as STEM-1.png, STEM-2.png ... (the first free)
  bool sound = true;     ///< play the SID (a host without sound plays silently and says so once)
};

/// What a run in the window keeps besides showing it.
struct PlayKeeping {
  std::function<void(const DisplayedFrame&)> eachFrame;  ///< given every frame as well (--video)
  std::vector<int16_t>* sound = nullptr;  ///< the SID's samples, from the start (--wav) ...
  size_t soundLimit = 0;                  ///< ... up to this many; more are counted in `soundCut`
  uint64_t soundCut = 0;
};

/// True when this build has a window.
bool PlaySupported();

/// Opens the window at twice the frame's picture (720 x 544) and, when asked, the sound. False
/// with the system's reason when no window opens (no display). Another program destroying the
/// window ends the program with status 1 and a line on standard error.
bool OpenPlayer(const PlaySetup& setup, std::string& error);

/// Runs the machine in the window in real time (a frame every 19.95 ms, following the sound
/// card's clock while the sound plays), until the run stops as RunC64Frames stops or the player
/// closes the window (C64StopReason::kEndedByRunner). The player's keys are typed by the
/// system's scan (Machine::playerTyping) after any scripted keys. F9 pauses and goes on, F11
/// runs as fast as the host can and back, F12 writes the picture shown (DrawFrame's, as --png
/// writes it) through the kit's PNG files. A frame that shows what the window shows already is
/// not drawn again.
C64Stop Play(Machine& machine, const C64Limits& limits, PlayKeeping& keeping);

/// For a program that has stopped: the window keeps showing its last frame, `why` in the title,
/// until the player closes it (F12 still writes the picture).
void ShowUntilClosed(const std::string& why);

/// Closes the window and the sound.
void ClosePlayer();

}  // namespace c64
