// Reading WAV files as 16-bit mono samples at the rate the sound player plays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// The samples of the WAV file at `path`, converted to signed 16-bit mono at `sample_rate`; nothing
// when the file is missing, unreadable, or not a WAV file that SDL can decode.
std::optional<std::vector<int16_t>> LoadWavAsMono16(const std::string& path, int sample_rate);

}  // namespace tk
