// Sound as 16-bit mono samples: what SDL's disk audio driver wrote, what a WAV file holds, and how
// closely the one plays the other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace e2e {

struct AudioSamples {
  int rate = 0;  // samples per second
  std::vector<int16_t> samples;
};

// The disk driver's file: bare little-endian samples in the device's format, which the program's
// player opens as 16-bit mono. No file yet is silence.
AudioSamples ReadDiskAudio(const std::filesystem::path& path, int rate);
// A WAV file of 16-bit mono PCM; throws on any other.
AudioSamples ReadWav(const std::filesystem::path& path);

// True when no sample is loud enough to hear.
bool IsSilent(const AudioSamples& sound);
// How closely `heard`, from its first audible sample on, plays `played` from its own: the
// normalised correlation at the best of a few samples' offset, near 1 for the same waveform and
// far lower for another sound. 0 when `heard` has not yet played all of `played`.
double Likeness(const AudioSamples& heard, const AudioSamples& played);

}  // namespace e2e
