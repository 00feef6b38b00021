// WAV decoding with SDL_LoadWAV and format conversion with SDL_AudioCVT.
#include "toolkit/Wav.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tk {
namespace {

// SDL_AudioCVT rather than SDL_AudioStream: SDL 2.26's stream loses the last few hundredths of a
// second when it resamples, even after a flush.
std::optional<std::vector<int16_t>> ConvertToMono16(const SDL_AudioSpec& source, const Uint8* data,
                                                    Uint32 length, int sample_rate) {
  SDL_AudioCVT cvt;
  const int needs_conversion =
      SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, 1, sample_rate);
  if (needs_conversion < 0) return std::nullopt;
  // The conversion works in place and may need more room than the input takes.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * cvt.len_mult);
  std::copy_n(data, length, buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  cvt.len_cvt = cvt.len;
  if (needs_conversion > 0 && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  std::vector<int16_t> samples(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
  return samples;
}

}  // namespace

std::optional<std::vector<int16_t>> LoadWavAsMono16(const std::string& path, int sample_rate) {
  SDL_AudioSpec source;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &source, &data, &length) == nullptr) return std::nullopt;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
  return ConvertToMono16(source, data, length, sample_rate);
}

}  // namespace tk
