// Reading sample files and comparing waveforms.
#include "tests/e2e/AudioSamples.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

// About -54 dBFS: quieter samples are a fade's tail or a resampler's ripple.
constexpr int kAudibleLevel = 64;
// The resampler may shift the waveform by a sample or two against the first audible one.
constexpr int kLargestOffset = 8;

// A file that cannot be opened gives no bytes. ReadDiskAudio turns that into silence, while
// ReadWav rejects it as too short for a header.
std::vector<char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), {}};
}

// Goes from the highest byte down, so the bytes 34 12 (hex) give 0x1234. The cast to uint8_t keeps
// a char above 0x7F from being sign-extended into the higher bits. Throws when the value would
// reach past the end.
uint32_t LittleEndian(const std::vector<char>& bytes, size_t at, int count) {
  if (at + count > bytes.size()) throw std::runtime_error("WAV file cut short");
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Reads pairs of bytes from `begin` up to but not including `end`. An odd last byte is dropped:
// five bytes give two samples. The cast restores the sign, so FF FF becomes -1.
std::vector<int16_t> SamplesFrom(const std::vector<char>& bytes, size_t begin, size_t end) {
  std::vector<int16_t> samples;
  for (size_t at = begin; at + 1 < end; at += 2) {
    samples.push_back(static_cast<int16_t>(LittleEndian(bytes, at, 2)));
  }
  return samples;
}

std::optional<size_t> FirstAudible(const std::vector<int16_t>& samples) {
  const auto found = std::find_if(samples.begin(), samples.end(),
                                  [](int16_t sample) { return std::abs(sample) >= kAudibleLevel; });
  if (found == samples.end()) return std::nullopt;
  return found - samples.begin();
}

// `played` from `from` on, at `rate`, by linear interpolation.
std::vector<double> Resampled(const AudioSamples& played, size_t from, int rate) {
  std::vector<double> out;
  // Input samples per output sample: a sound at 44100 brought to 22050 advances by 2, one at 22050
  // brought to 44100 by 0.5.
  const double step = static_cast<double>(played.rate) / rate;
  // The bound keeps i + 1 a valid index for the interpolation, so the output ends just before the
  // last input sample.
  for (double x = static_cast<double>(from); x + 1 < played.samples.size(); x += step) {
    const auto i = static_cast<size_t>(x);
    const double fraction = x - i;
    out.push_back(played.samples[i] * (1 - fraction) + played.samples[i + 1] * fraction);
  }
  return out;
}

// Divides by the energy of both sides, so loudness does not matter: the same waveform at half the
// volume still gives 1, an inverted one -1. The caller must make sure that `heard` holds
// reference.size() samples from `start` on.
double Correlation(const std::vector<double>& reference, const std::vector<int16_t>& heard,
                   size_t start) {
  double cross = 0;
  double reference_energy = 0;
  double heard_energy = 0;
  for (size_t i = 0; i < reference.size(); ++i) {
    const double sample = heard[start + i];
    cross += reference[i] * sample;
    reference_energy += reference[i] * reference[i];
    heard_energy += sample * sample;
  }
  // A side of nothing but zeros would make the division below 0 by 0.
  if (reference_energy == 0 || heard_energy == 0) return 0;
  return cross / std::sqrt(reference_energy * heard_energy);
}

}  // namespace

// The raw file carries no rate, so the caller has to give the one the device was opened with.
AudioSamples ReadDiskAudio(const std::filesystem::path& path, int rate) {
  const std::vector<char> bytes = ReadBytes(path);
  return {rate, SamplesFrom(bytes, 0, bytes.size())};
}

AudioSamples ReadWav(const std::filesystem::path& path) {
  const std::vector<char> bytes = ReadBytes(path);
  const std::string name = path.string();
  if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" ||
      std::string(bytes.data() + 8, 4) != "WAVE") {
    throw std::runtime_error(name + " is not a WAV file");
  }
  AudioSamples sound;
  // Walks the chunks that follow the 12-byte header. The condition guarantees the 8 bytes of
  // identifier and size, and chunks other than the two handled here are skipped.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.data() + at, 4);
    const size_t size = LittleEndian(bytes, at + 4, 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      const bool mono_pcm16 = LittleEndian(bytes, body, 2) == 1 &&
                              LittleEndian(bytes, body + 2, 2) == 1 &&
                              LittleEndian(bytes, body + 14, 2) == 16;
      if (!mono_pcm16) throw std::runtime_error(name + " is not 16-bit mono PCM");
      sound.rate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
    } else if (id == "data") {
      // A data chunk may claim more than the file holds; the samples then stop at the end of the
      // file instead of throwing.
      sound.samples = SamplesFrom(bytes, body, std::min(body + size, bytes.size()));
    }
    // A chunk of 5 bytes is followed by one padding byte, so the next header lies 6 bytes after
    // the body's start.
    at = body + size + size % 2;  // chunks are padded to an even length
  }
  if (sound.rate == 0 || sound.samples.empty()) throw std::runtime_error(name + " holds no sound");
  return sound;
}

bool IsSilent(const AudioSamples& sound) { return !FirstAudible(sound.samples); }

double Likeness(const AudioSamples& heard, const AudioSamples& played) {
  const std::optional<size_t> heard_start = FirstAudible(heard.samples);
  const std::optional<size_t> played_start = FirstAudible(played.samples);
  if (!heard_start || !played_start) return 0;
  const std::vector<double> reference = Resampled(played, *played_start, heard.rate);
  // Starting from 0 means that a negative correlation never shows: the result lies between 0 and
  // 1.
  double best = 0;
  for (int offset = -kLargestOffset; offset <= kLargestOffset; ++offset) {
    const auto start = static_cast<ptrdiff_t>(*heard_start) + offset;
    // The negative case is ruled out first, as the sum is unsigned. With 1000 reference samples,
    // 1500 heard and a first audible one at 495, starts 487 to 500 are compared and 501 to 503
    // skipped. If no start fits, the result stays 0.
    if (start < 0 || start + reference.size() > heard.samples.size()) continue;
    best = std::max(best, Correlation(reference, heard.samples, static_cast<size_t>(start)));
  }
  return best;
}

}  // namespace e2e
