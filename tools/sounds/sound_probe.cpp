// kit-sound-probe: measures a 16-bit mono WAV file as a listener would time it: when the sound
// starts and ends, its pitch, how long it takes to swell to its loudest and to die away. With
// --last, the last of the sounds the file holds (those apart by 50 ms of silence or more).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Wav {
  uint32_t rate = 0;
  std::vector<int16_t> samples;
};

uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

bool Tag(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
  return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4) == tag;
}

// The kit's own WAV files: the 44-byte header of 16-bit mono PCM, then the samples.
bool ReadWav(const std::string& path, Wav& wav, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return error = "cannot open " + path, false;
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 44 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE") || !Tag(bytes, 12, "fmt ") ||
      !Tag(bytes, 36, "data")) {
    return error = path + ": not a WAV file with a 44-byte header", false;
  }
  if (Little(bytes, 20, 2) != 1 || Little(bytes, 22, 2) != 1 || Little(bytes, 34, 2) != 16) {
    return error = path + ": not 16-bit mono PCM", false;
  }
  const uint32_t size = Little(bytes, 40, 4);
  if (size > bytes.size() - 44) return error = path + ": the data runs past the end of the file", false;
  wav.rate = Little(bytes, 24, 4);
  for (size_t at = 44; at + 1 < 44 + size_t{size}; at += 2) wav.samples.push_back(static_cast<int16_t>(Little(bytes, at, 2)));
  return true;
}

// The frequency from the first and last upward crossing of the signal's mean.
double Pitch(const std::vector<int16_t>& s, size_t from, size_t to, uint32_t rate) {
  double mean = 0;
  for (size_t i = from; i < to; ++i) mean += s[i];
  mean /= double(to - from);
  double first = -1, last = -1;
  long crossings = 0;
  for (size_t i = from + 1; i < to; ++i) {
    const double a = s[i - 1] - mean, b = s[i] - mean;
    if (a >= 0 || b < 0) continue;
    last = double(i - 1) + a / (a - b);
    if (first < 0) first = last;
    ++crossings;
  }
  return crossings < 2 ? 0 : double(crossings - 1) * rate / (last - first);
}

// For each sample, the loudest of the last `width` samples (the envelope of a tone whose
// period is shorter than that).
std::vector<int> Envelope(const std::vector<int16_t>& s, size_t width) {
  std::vector<int> out(s.size());
  std::deque<size_t> window;  // indexes of falling loudness
  for (size_t i = 0; i < s.size(); ++i) {
    while (!window.empty() && std::abs(s[window.back()]) <= std::abs(s[i])) window.pop_back();
    window.push_back(i);
    if (window.front() + width <= i) window.pop_front();
    out[i] = std::abs(s[window.front()]);
  }
  return out;
}

double Ms(size_t samples, uint32_t rate) { return 1000.0 * double(samples) / rate; }

// Where the last sound begins: after the last stretch of at least `gap` silent samples that
// ends before `end`, or at `start`.
size_t LastSound(const std::vector<int16_t>& s, size_t start, size_t end, size_t gap) {
  size_t silent = 0;
  for (size_t i = end; i > start; --i) {
    silent = s[i - 1] == 0 ? silent + 1 : 0;
    if (silent >= gap) return i - 1 + silent;
  }
  return start;
}

}  // namespace

int main(int argc, char** argv) {
  const bool last = argc == 3 && std::string(argv[2]) == "--last";
  if (argc != 2 && !last) {
    std::fputs("usage: kit-sound-probe FILE.wav [--last]\n", stderr);
    return 1;
  }
  Wav wav;
  std::string error;
  if (!ReadWav(argv[1], wav, error)) {
    std::fprintf(stderr, "kit-sound-probe: %s\n", error.c_str());
    return 1;
  }
  const std::vector<int16_t>& s = wav.samples;
  std::printf("%s: 16-bit mono PCM, %u Hz, %zu samples (%.3f s)\n", argv[1], wav.rate, s.size(), Ms(s.size(), wav.rate) / 1000);
  size_t start = 0, end = s.size();
  while (start < s.size() && s[start] == 0) ++start;
  while (end > start && s[end - 1] == 0) --end;
  if (start == end || wav.rate == 0) return std::puts("silence"), 0;
  if (last) start = LastSound(s, start, end, wav.rate / 20);
  std::printf("sound: %.1f ms to %.1f ms (%.1f ms)\n", Ms(start, wav.rate), Ms(end, wav.rate), Ms(end - start, wav.rate));
  std::printf("pitch: %.1f Hz\n", Pitch(s, start, end, wav.rate));
  const std::vector<int> envelope = Envelope(s, wav.rate * 3 / 1000);  // 3 ms
  int loudest = 0;  // of the sound measured (with --last, not of those before it)
  for (size_t i = start; i < end; ++i) loudest = std::max(loudest, envelope[i]);
  size_t risen = start, fallFrom = start;
  while (envelope[risen] < loudest * 99 / 100) ++risen;
  for (size_t i = risen; i < end; ++i) if (envelope[i] >= loudest * 99 / 100) fallFrom = i;
  std::printf("loudest: %d; up to 99%% of it in %.1f ms; from there to silence in %.1f ms\n", loudest,
              Ms(risen - start, wav.rate), Ms(end - fallFrom, wav.rate));
  return 0;
}
