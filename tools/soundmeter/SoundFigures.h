// The figures that tell how loud a sound is and whether small speakers can play it.
#pragma once

#include "Recording.h"

namespace soundmeter {

// A small speaker plays little below this frequency.
constexpr double kSmallSpeakerLowestHz = 200.0;
// Long enough to hold a note or a hit with its ring, short enough to find the loudest moment.
constexpr double kLevelWindowSeconds = 0.370;

struct SoundFigures {
  double seconds = 0.0;
  // The largest sample relative to full scale, in dB.
  double peak_dbfs = 0.0;
  // The A-weighted RMS of the loudest kLevelWindowSeconds, relative to full scale, in dB(A).
  double level_dba = 0.0;
  // The share (0 to 1) of the last third's energy above kSmallSpeakerLowestHz: how much of the
  // ending a small speaker plays.
  double ending_share_above_200hz = 0.0;
};

// Throws std::invalid_argument for an empty recording or one without a sample rate.
SoundFigures Measure(const Recording& recording);

}  // namespace soundmeter
