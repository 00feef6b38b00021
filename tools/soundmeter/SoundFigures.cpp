// Peak, A-weighted level of the loudest moment, and the share of the ending a small speaker plays.
#include "SoundFigures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AWeighting.h"
#include "FourierTransform.h"

namespace soundmeter {
namespace {

// Silence measures as this many dB rather than minus infinity, so that it still prints and compares.
constexpr double kSilenceDb = -200.0;

double PowerToDb(double power) { return power > 0.0 ? 10.0 * std::log10(power) : kSilenceDb; }

double PeakDbfs(const std::vector<double>& samples) {
  double peak = 0.0;
  for (double sample : samples) peak = std::max(peak, std::abs(sample));
  return PowerToDb(peak * peak);
}

double LoudestWindowRmsDb(const std::vector<double>& samples, size_t window) {
  window = std::clamp<size_t>(window, 1, samples.size());
  // A running sum of squares slides the window one sample at a time at no extra cost.
  double sum = 0.0;
  for (size_t i = 0; i < window; ++i) sum += samples[i] * samples[i];
  double loudest = sum;
  for (size_t i = window; i < samples.size(); ++i) {
    sum += samples[i] * samples[i] - samples[i - window] * samples[i - window];
    loudest = std::max(loudest, sum);
  }
  return PowerToDb(loudest / static_cast<double>(window));
}

double ShareAbove(const Recording& recording, double hz) {
  const Spectrum spectrum = ForwardTransform(recording.samples, recording.samples.size());
  double total = 0.0;
  double above = 0.0;
  for (size_t k = 0; k < spectrum.size(); ++k) {
    const double energy = std::norm(spectrum[k]);
    total += energy;
    if (BinHz(k, spectrum.size(), recording.sample_rate) > hz) above += energy;
  }
  return total > 0.0 ? above / total : 0.0;
}

}  // namespace

SoundFigures Measure(const Recording& recording) {
  if (recording.samples.empty() || recording.sample_rate <= 0) {
    throw std::invalid_argument("nothing to measure");
  }
  const size_t n = recording.samples.size();
  const Recording last_third{
      .sample_rate = recording.sample_rate,
      .samples = std::vector<double>(recording.samples.end() - n / 3, recording.samples.end())};
  const auto window = static_cast<size_t>(std::lround(kLevelWindowSeconds * recording.sample_rate));
  return {.seconds = recording.Seconds(),
          .peak_dbfs = PeakDbfs(recording.samples),
          .level_dba = LoudestWindowRmsDb(AWeighted(recording).samples, window),
          .ending_share_above_200hz =
              last_third.samples.empty() ? 0.0 : ShareAbove(last_third, kSmallSpeakerLowestHz)};
}

}  // namespace soundmeter
