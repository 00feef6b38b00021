// The wrong-answer sound: a twang whose pitch sags and wobbles like a spring door stop.
#include <cmath>

#include "Sounds.h"

namespace soundgen {
namespace {

constexpr double kLength = 0.5;
constexpr double kStartHz = 190.0;
constexpr double kEndHz = 120.0;

// The pitch sinks as the spring settles; its wobble starts wide and calms down.
double PitchAt(double t) {
  const double wobble = 0.08 * std::exp(-t / 0.2) * std::sin(2.0 * kPi * 11.0 * t);
  return (kStartHz + (kEndHz - kStartHz) * t / kLength) * (1.0 + wobble);
}

// One sample of a harmonic tone with a resonance that closes from "oi" towards "ng", which is
// what makes a plain buzz sound like a mouth harp.
double TwangSample(double phase, double pitch, double t) {
  const double resonance_hz = 350.0 + 1400.0 * std::exp(-t / 0.15);
  double sample = 0.0;
  for (int k = 1; k * pitch < 6000.0; ++k) {
    const double distance = (k * pitch - resonance_hz) / 450.0;
    const double weight = 1.0 / k + 0.8 * std::exp(-distance * distance);
    sample += weight * std::sin(k * phase);
  }
  return sample;
}

}  // namespace

Signal MakeBoing() {
  Signal out(Samples(kLength));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double pitch = PitchAt(t);
    phase += 2.0 * kPi * pitch / kSampleRate;
    out[i] = TwangSample(phase, pitch, t) * std::exp(-t / 0.22);
  }
  ApplyFades(out, 0.006, 0.06);
  NormaliseToPeak(out, -4.5);
  return out;
}

}  // namespace soundgen
