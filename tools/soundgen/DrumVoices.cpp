// Snare, tom and crash cymbal, each made from noise and tones with an envelope of its own.
#include "DrumVoices.h"

#include <cmath>

namespace soundgen {
namespace {

// A short burst of noise, coloured by a band-pass: the stick meeting the head.
Signal StickClick(Noise& noise, double centre_hz, double decay) {
  Signal click(Samples(6.0 * decay));
  for (double& sample : click) sample = noise.Next();
  BandPass(click, centre_hz, 0.8);
  for (size_t i = 0; i < click.size(); ++i) {
    click[i] *= std::exp(-static_cast<double>(i) / kSampleRate / decay);
  }
  return click;
}

// The tom's body at `phase` of its fundamental: the higher harmonics die sooner, as a drum head's do.
double TomBody(double phase, double t) {
  double sample = 0.0;
  for (int k = 1; k <= 6; ++k) {
    const double weight = 1.0 / std::pow(k, 0.7);
    sample += weight * std::sin(k * phase) * std::exp(-t * k / 0.9);
  }
  return sample * std::exp(-t / 0.22);
}

// Square waves at unrelated frequencies beat against each other like the modes of a metal plate.
double MetalTone(double t) {
  constexpr double kModesHz[] = {421.0, 628.0, 857.0, 1173.0, 1519.0, 2063.0};
  double sample = 0.0;
  for (double hz : kModesHz) sample += std::sin(2.0 * kPi * hz * t) >= 0.0 ? 1.0 : -1.0;
  return sample / 6.0;
}

}  // namespace

Signal SnareStroke(Noise& noise, double decay) {
  Signal stroke(Samples(8.0 * decay));
  for (double& sample : stroke) sample = noise.Next();
  // Filtered twice, the noise patters instead of hissing.
  LowPass(stroke, 2500.0);
  LowPass(stroke, 2500.0);
  for (size_t i = 0; i < stroke.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double head = 0.6 * std::sin(2.0 * kPi * 185.0 * t) * std::exp(-t / 0.025);
    stroke[i] = 3.0 * stroke[i] * std::exp(-t / decay) + head;
  }
  ApplyFades(stroke, 0.002, 0.01);
  return stroke;
}

Signal TomHit(Noise& noise) {
  Signal hit(Samples(0.45));
  double phase = 0.0;
  for (size_t i = 0; i < hit.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The pitch drops a little as the struck head relaxes.
    const double pitch = 98.0 + 22.0 * std::exp(-t / 0.05);
    phase += 2.0 * kPi * pitch / kSampleRate;
    hit[i] = TomBody(phase, t);
  }
  MixAt(hit, StickClick(noise, 1800.0, 0.006), 0.0, 0.8);
  ApplyFades(hit, 0.002, 0.05);
  return hit;
}

Signal CrashCymbal(Noise& noise) {
  Signal crash(Samples(0.6));
  for (size_t i = 0; i < crash.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    crash[i] = 0.6 * noise.Next() + MetalTone(t);
  }
  BandPass(crash, 3500.0, 0.6);
  for (size_t i = 0; i < crash.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    crash[i] *= std::exp(-t / 0.35);
  }
  ApplyFades(crash, 0.001, 0.08);
  return crash;
}

}  // namespace soundgen
