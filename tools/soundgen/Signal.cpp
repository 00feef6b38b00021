// Mixing, fades, normalising and filtering of mono signals.
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Times are given in seconds and turned into sample counts here, rounded to the nearest sample.
// The other functions change a signal in place, and the filters start from a zero state on each
// call, so a sound must be filtered whole rather than in pieces.
int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

void MixAt(Signal& mix, const Signal& part, double at_seconds, double gain) {
  const size_t start = Samples(at_seconds);
  // The mix grows to fit a part that runs past its end, so callers needing a fixed length must
  // resize afterwards.
  if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0);
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

void ApplyFades(Signal& signal, double attack, double release) {
  const int n = static_cast<int>(signal.size());
  const int attack_samples = std::min(Samples(attack), n);
  const int release_samples = std::min(Samples(release), n);
  for (int i = 0; i < attack_samples; ++i) {
    // A raised cosine: factor 0 at the first sample, 0.5 halfway, nearly 1 at the end. With zero
    // attack samples the loop is skipped, so nothing is divided by zero.
    signal[i] *= 0.5 - 0.5 * std::cos(kPi * i / attack_samples);
  }
  for (int i = 0; i < release_samples; ++i) {
    // The last sample is scaled by 0, so the sound ends on silence.
    signal[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / release_samples);
  }
}

void NormaliseToPeak(Signal& signal, double peak_dbfs) {
  double peak = 0.0;
  for (double sample : signal) peak = std::max(peak, std::abs(sample));
  // A silent or empty signal has no peak to scale from and stays unchanged.
  if (peak == 0.0) return;
  // Decibels become an amplitude: -20 gives 0.1, so a signal peaking at 0.5 is multiplied by 0.2.
  const double gain = std::pow(10.0, peak_dbfs / 20.0) / peak;
  for (double& sample : signal) sample *= gain;
}

void LowPass(Signal& signal, double cutoff_hz) {
  const double alpha = 1.0 - std::exp(-2.0 * kPi * cutoff_hz / kSampleRate);
  double state = 0.0;
  for (double& sample : signal) {
    state += alpha * (sample - state);
    sample = state;
  }
}

void SoftClip(Signal& signal, double drive) {
  // Bringing the peak to 1 first makes the drive act alike at any input level; dividing by
  // tanh(drive) keeps that peak at 1. The drive must not be zero.
  NormaliseToPeak(signal, 0.0);
  for (double& sample : signal) sample = std::tanh(drive * sample) / std::tanh(drive);
}

void BandPass(Signal& signal, double centre_hz, double q) {
  // The common biquad band-pass from the bilinear transform, with its peak gain held at 1.
  const double omega = 2.0 * kPi * centre_hz / kSampleRate;
  const double alpha = std::sin(omega) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  const double b0 = alpha / a0;
  const double a1 = -2.0 * std::cos(omega) / a0;
  const double a2 = (1.0 - alpha) / a0;
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
  for (double& sample : signal) {
    // The middle input coefficient is zero and the last is -b0, so x1 is kept merely to become x2.
    const double y = b0 * (sample - x2) - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = sample;
    y2 = y1;
    y1 = y;
    sample = y;
  }
}

double Noise::Next() {
  // xorshift32: tiny, fast and fully determined by its seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Dividing by 2^31 and subtracting 1 maps a 32-bit state to the range from -1 to just under 1. A
  // zero state would stay zero, so the seed must not be zero.
  return state_ / 2147483648.0 - 1.0;
}

}  // namespace soundgen
