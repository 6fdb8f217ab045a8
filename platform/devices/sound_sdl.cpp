// The sound through SDL2's audio queue: the device plays what is queued, silence after it.
#include <string>

#include "platform/devices/alsa_messages.h"
#include "platform/devices/sound.h"
#include "platform/devices/sdl_library.h"

namespace platform {
namespace {

const SdlLibrary* gSdl = nullptr;
SDL_AudioDeviceID gDevice = 0;

constexpr Uint16 kDeviceSamples = 1024;  // the device's own buffer: about 23 ms

}  // namespace

bool SoundSupported() { return true; }

bool OpenSound(std::string& error) {
  if (gDevice != 0) return true;
  std::string reason;
  if (!gSdl) gSdl = LoadSdl(reason);
  if (!gSdl) {
    error = reason;
    return false;
  }
  QuietAlsa();
  if (gSdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = gSdl->SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kSoundSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kDeviceSamples;
  gDevice = gSdl->SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (gDevice == 0) {
    error = gSdl->SDL_GetError();
    EndSdlPart(*gSdl, SDL_INIT_AUDIO);
    return false;
  }
  gSdl->SDL_PauseAudioDevice(gDevice, 0);
  return true;
}

void CloseSound() {
  if (gDevice == 0) return;
  gSdl->SDL_CloseAudioDevice(gDevice);
  gDevice = 0;
  EndSdlPart(*gSdl, SDL_INIT_AUDIO);
}

bool SoundIsOpen() { return gDevice != 0; }

void QueueSamples(std::span<const int16_t> samples) {
  if (gDevice == 0 || samples.empty()) return;
  gSdl->SDL_QueueAudio(gDevice, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

size_t QueuedSamples() {
  return gDevice == 0 ? 0 : gSdl->SDL_GetQueuedAudioSize(gDevice) / sizeof(int16_t);
}

void ClearSamples() {
  if (gDevice != 0) gSdl->SDL_ClearQueuedAudio(gDevice);
}

}  // namespace platform
