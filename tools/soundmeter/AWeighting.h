// A-weighting (IEC 61672-1): how loud the ear finds each frequency at ordinary listening levels.
#pragma once

#include "Recording.h"

namespace soundmeter {

// The A-weighting gain at `hz` as a factor (not dB): 1 at 1 kHz, about 0.11 at 100 Hz.
double AWeightingGain(double hz);

// The recording filtered by the A-weighting curve. The filter works on the spectrum with the exact
// curve, so it has no phase shift and none of the warping near the Nyquist frequency that a
// bilinear-transformed filter shows at low sample rates.
Recording AWeighted(const Recording& recording);

}  // namespace soundmeter
