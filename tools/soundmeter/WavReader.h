// Reading an integer PCM WAV file into a mono Recording.
#pragma once

#include <stdexcept>
#include <string>

#include "Recording.h"

namespace soundmeter {

// A file that is missing, unreadable, or not a PCM WAV file the meter understands.
class WavError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads 8-, 16-, 24- or 32-bit integer PCM with any number of channels; the channels are averaged,
// so a stereo file with equal channels measures like its mono original. Throws WavError.
Recording ReadWav(const std::string& path);

}  // namespace soundmeter
