// Mono signals as floating-point samples, and the few shaping tools the sounds are made with.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

// Length in samples of a span given in seconds.
int Samples(double seconds);

// Adds `part` into `mix`, starting at `at_seconds`; `mix` grows when `part` runs past its end.
void MixAt(Signal& mix, const Signal& part, double at_seconds, double gain = 1.0);

// Rises from 0 over `attack` seconds and falls to 0 over the last `release` seconds, with a
// raised-cosine shape: a straight ramp has a corner that is heard as a faint click.
void ApplyFades(Signal& signal, double attack, double release);

// Scales the signal so that its largest sample sits at `peak_dbfs` (0 dB = full scale).
void NormaliseToPeak(Signal& signal, double peak_dbfs);

// A single-pole low-pass filter; tames the hiss of noise so that drums sound soft, not sharp.
void LowPass(Signal& signal, double cutoff_hz);

// Rounds off the highest peaks as a drummer's compressor would: the signal is scaled to a peak of 1
// and bent by tanh(drive * x); a larger drive squeezes the peaks more. Short peaks then no longer
// set the level of the whole sound.
void SoftClip(Signal& signal, double drive);

// A two-pole band-pass filter (0 dB at `centre_hz`); `q` sets how narrow the band is. Gives noise
// a pitch-like colour: a cymbal's shimmer, a drum head's ring.
void BandPass(Signal& signal, double centre_hz, double q);

// White noise from a fixed-seed generator: every run yields the same samples.
class Noise {
 public:
  double Next();  // uniform in [-1, 1)

 private:
  uint32_t state_ = 0x2545F491u;
};

}  // namespace soundgen
