// The sound in a Linux build made without SDL2's headers: none can open.
#include "platform/devices/sound.h"

namespace platform {

bool SoundSupported() { return false; }

bool OpenSound(std::string& error) {
  error = "this build has no sound (SDL2's headers were not found when it was made)";
  return false;
}

void CloseSound() {}
bool SoundIsOpen() { return false; }
void QueueSamples(std::span<const int16_t>) {}
size_t QueuedSamples() { return 0; }
void ClearSamples() {}

}  // namespace platform
