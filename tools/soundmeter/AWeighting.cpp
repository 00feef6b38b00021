// The analogue A-weighting response, applied bin by bin to a zero-padded spectrum.
#include "AWeighting.h"

#include <cmath>

#include "FourierTransform.h"

namespace soundmeter {
namespace {

// The poles of the A-weighting curve in Hz, as IEC 61672-1 gives them.
constexpr double kPole1 = 20.598997;
constexpr double kPole2 = 107.65265;
constexpr double kPole3 = 737.86223;
constexpr double kPole4 = 12194.217;

double UnnormalisedGain(double hz) {
  const double f2 = hz * hz;
  const double p1 = kPole1 * kPole1;
  const double p4 = kPole4 * kPole4;
  return p4 * f2 * f2 /
         ((f2 + p1) * std::sqrt((f2 + kPole2 * kPole2) * (f2 + kPole3 * kPole3)) * (f2 + p4));
}

}  // namespace

double AWeightingGain(double hz) { return UnnormalisedGain(hz) / UnnormalisedGain(1000.0); }

Recording AWeighted(const Recording& recording) {
  // Twice the length of padding keeps the filter's ring-out from wrapping onto the start.
  Spectrum spectrum = ForwardTransform(recording.samples, 2 * recording.samples.size());
  for (size_t k = 0; k < spectrum.size(); ++k) {
    spectrum[k] *= AWeightingGain(BinHz(k, spectrum.size(), recording.sample_rate));
  }
  return {.sample_rate = recording.sample_rate,
          .samples = InverseTransform(std::move(spectrum), recording.samples.size())};
}

}  // namespace soundmeter
