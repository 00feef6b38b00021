// An iterative radix-2 FFT: small, exact enough for measuring, and free of outside libraries.
#include "FourierTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace soundmeter {
namespace {

// Both directions share one in-place transform: the values are put in bit-reversed order, then
// merged in spans of 2, 4, 8 and so on up to the full length. This needs a power-of-two size,
// which the forward direction ensures by zero-padding. The backward direction relies on being
// given such a spectrum and divides by its length to undo the gain of the round trip.
size_t PowerOfTwoAtLeast(size_t n) {
  size_t size = 1;
  while (size < n) size *= 2;
  return size;
}

void BitReverseOrder(Spectrum& values) {
  const size_t n = values.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    // Adds one to j with the carry running from the top bit down: for n = 8, j goes 4, 2, 6, 1, 5,
    // 3, 7.
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Each pair is met twice, so swapping without this test would undo itself.
    if (i < j) std::swap(values[i], values[j]);
  }
}

// In-place transform; `sign` -1 goes forward, +1 backward (unscaled).
void Transform(Spectrum& values, int sign) {
  BitReverseOrder(values);
  const size_t n = values.size();
  for (size_t span = 2; span <= n; span *= 2) {
    const double angle = sign * 2.0 * std::numbers::pi / static_cast<double>(span);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t start = 0; start < n; start += span) {
      std::complex<double> twiddle = 1.0;
      for (size_t k = 0; k < span / 2; ++k) {
        const std::complex<double> odd = values[start + k + span / 2] * twiddle;
        values[start + k + span / 2] = values[start + k] - odd;
        values[start + k] += odd;
        twiddle *= step;
      }
    }
  }
}

}  // namespace

Spectrum ForwardTransform(const std::vector<double>& samples, size_t min_length) {
  Spectrum spectrum(PowerOfTwoAtLeast(std::max(min_length, samples.size())));
  for (size_t i = 0; i < samples.size(); ++i) spectrum[i] = samples[i];
  Transform(spectrum, -1);
  return spectrum;
}

std::vector<double> InverseTransform(Spectrum spectrum, size_t length) {
  Transform(spectrum, +1);
  const double scale = 1.0 / static_cast<double>(spectrum.size());
  std::vector<double> samples(std::min(length, spectrum.size()));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = spectrum[i].real() * scale;
  return samples;
}

double BinHz(size_t k, size_t n, int sample_rate) {
  // The upper half mirrors the lower: with n = 8, bin 6 has the frequency of bin 2.
  return static_cast<double>(std::min(k, n - k)) * sample_rate / static_cast<double>(n);
}

}  // namespace soundmeter
