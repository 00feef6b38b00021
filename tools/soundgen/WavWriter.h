// Writing a signal as a 16-bit mono PCM WAV file.
#pragma once

#include <string>

#include "Signal.h"

namespace soundgen {

// Writes `signal` (full scale = 1.0) at kSampleRate. Returns false when the file cannot be written.
bool WriteWav(const std::string& path, const Signal& signal);

}  // namespace soundgen
