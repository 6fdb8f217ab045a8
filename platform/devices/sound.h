// The kit's sound: one stream of 16-bit mono samples at 44.1 kHz that the program queues and
// the system plays in order, silence while the queue is empty. The same on every system: SDL2's
// audio on Linux (libSDL2 loaded when the sound opens), the wave output on Windows, a stand-in
// that cannot open where neither was built. It knows nothing of the programs that use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

/// Samples a second.
inline constexpr int kSoundSampleRate = 44100;

/// True when this build has a sound output at all.
bool SoundSupported();

/// Opens the sound output. False, with the system's reason in `error`, when there is none (no
/// audio driver, no device); a later call tries again (audio libraries may report each failed
/// attempt on the console, so a program that cannot do without asks once). Opening it again
/// while it is open does nothing and succeeds.
bool OpenSound(std::string& error);

/// Stops at once, dropping what is queued, and closes the output.
void CloseSound();

/// True while the output is open.
bool SoundIsOpen();

/// Puts `samples` at the end of the queue; nothing when the output is not open.
void QueueSamples(std::span<const int16_t> samples);

/// How many queued samples have not been played yet.
size_t QueuedSamples();

/// Drops every queued sample not played yet; the output stays open.
void ClearSamples();

}  // namespace platform
