// The discrete Fourier transform of a real signal, and back, for filtering and energy sharing.
#pragma once

#include <complex>
#include <vector>

namespace soundmeter {

using Spectrum = std::vector<std::complex<double>>;

// The spectrum of `samples` zero-padded to at least `min_length` and to a power of two. Bin k holds
// the frequency min(k, N - k) * sample_rate / N.
Spectrum ForwardTransform(const std::vector<double>& samples, size_t min_length);

// The real signal of a spectrum made by ForwardTransform (and then shaped symmetrically), cut to
// its first `length` samples.
std::vector<double> InverseTransform(Spectrum spectrum, size_t length);

// The frequency in Hz of bin `k` of an `n`-bin spectrum.
double BinHz(size_t k, size_t n, int sample_rate);

}  // namespace soundmeter
