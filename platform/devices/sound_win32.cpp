// The sound through the wave output: each queued block a buffer of its own, written to the
// device in order; how much is left follows from the device's position.
#include <windows.h>
#include <mmsystem.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/sound.h"

namespace platform {
namespace {

struct Block {
  WAVEHDR header{};
  std::vector<int16_t> samples;
};

struct Output {
  HWAVEOUT device = nullptr;
  std::deque<std::unique_ptr<Block>> blocks;  // written, oldest first
  uint64_t written = 0;                       // samples written since the last reset
};

Output gOutput;

// Gives back the blocks the device has finished with.
void Reclaim() {
  while (!gOutput.blocks.empty() && (gOutput.blocks.front()->header.dwFlags & WHDR_DONE) != 0) {
    waveOutUnprepareHeader(gOutput.device, &gOutput.blocks.front()->header, sizeof(WAVEHDR));
    gOutput.blocks.pop_front();
  }
}

// Stops the device where it is; every block is done and the position starts again at 0.
void Reset() {
  waveOutReset(gOutput.device);
  Reclaim();
  gOutput.written = 0;
}

}  // namespace

bool SoundSupported() { return true; }

bool OpenSound(std::string& error) {
  if (gOutput.device) return true;
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kSoundSampleRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  const MMRESULT result = waveOutOpen(&gOutput.device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
  if (result == MMSYSERR_NOERROR) return true;
  gOutput.device = nullptr;
  char text[MAXERRORLENGTH] = "";
  waveOutGetErrorTextA(result, text, sizeof text);
  error = text[0] ? text : "the wave output could not be opened";
  return false;
}

void CloseSound() {
  if (!gOutput.device) return;
  Reset();
  waveOutClose(gOutput.device);
  gOutput = Output{};
}

bool SoundIsOpen() { return gOutput.device != nullptr; }

void QueueSamples(std::span<const int16_t> samples) {
  if (!gOutput.device || samples.empty()) return;
  Reclaim();
  auto block = std::make_unique<Block>();
  block->samples.assign(samples.begin(), samples.end());
  block->header.lpData = reinterpret_cast<LPSTR>(block->samples.data());
  block->header.dwBufferLength = static_cast<DWORD>(samples.size_bytes());
  if (waveOutPrepareHeader(gOutput.device, &block->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return;
  if (waveOutWrite(gOutput.device, &block->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
    waveOutUnprepareHeader(gOutput.device, &block->header, sizeof(WAVEHDR));
    return;
  }
  gOutput.written += samples.size();
  gOutput.blocks.push_back(std::move(block));
}

size_t QueuedSamples() {
  if (!gOutput.device) return 0;
  Reclaim();
  if (gOutput.blocks.empty()) return 0;
  MMTIME position{};
  position.wType = TIME_SAMPLES;
  if (waveOutGetPosition(gOutput.device, &position, sizeof position) == MMSYSERR_NOERROR &&
      position.wType == TIME_SAMPLES) {
    return position.u.sample >= gOutput.written ? 0 : static_cast<size_t>(gOutput.written - position.u.sample);
  }
  size_t left = 0;  // no position: whole blocks not done
  for (const auto& block : gOutput.blocks) left += block->samples.size();
  return left;
}

void ClearSamples() {
  if (gOutput.device) Reset();
}

}  // namespace platform
