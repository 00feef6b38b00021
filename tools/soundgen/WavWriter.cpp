// A 16-bit mono PCM WAV writer: the canonical 44-byte header, then little-endian samples.
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {
namespace {

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

int16_t ToPcm16(double sample) {
  const double scaled = std::clamp(sample, -1.0, 1.0) * 32767.0;
  return static_cast<int16_t>(std::lround(scaled));
}

}  // namespace

bool WriteWav(const std::string& path, const Signal& signal) {
  constexpr int kChannels = 1;
  constexpr int kBytesPerSample = 2;
  const uint32_t data_bytes = static_cast<uint32_t>(signal.size() * kBytesPerSample);

  std::string out = "RIFF";
  PutLe(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // size of the format chunk
  PutLe(out, 1, 2);   // PCM
  PutLe(out, kChannels, 2);
  PutLe(out, kSampleRate, 4);
  PutLe(out, kSampleRate * kChannels * kBytesPerSample, 4);  // bytes per second
  PutLe(out, kChannels * kBytesPerSample, 2);                // bytes per frame
  PutLe(out, 8 * kBytesPerSample, 2);                        // bits per sample
  out += "data";
  PutLe(out, data_bytes, 4);
  for (double sample : signal) PutLe(out, static_cast<uint16_t>(ToPcm16(sample)), 2);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace soundgen
