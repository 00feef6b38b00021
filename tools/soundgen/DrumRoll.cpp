// The right-answer sound: a snare roll that speeds up and swells, ending in a round final hit.
#include <cmath>

#include "Sounds.h"

namespace soundgen {
namespace {

constexpr double kLength = 1.5;
constexpr double kRollEnd = 1.0;
constexpr double kFinalHitAt = 1.05;

// A snare stroke: a burst of muffled noise over a short drum-head tone. The noise is filtered
// twice so that the strokes patter instead of hissing.
Signal SnareStroke(Noise& noise, double decay) {
  Signal stroke(Samples(8.0 * decay));
  for (double& sample : stroke) sample = noise.Next();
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

// A bass drum: a low tone whose pitch drops as it rings out, which gives the final hit its weight.
Signal BassHit() {
  Signal hit(Samples(0.45));
  double phase = 0.0;
  for (size_t i = 0; i < hit.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double pitch = 52.0 + 43.0 * std::exp(-t / 0.06);
    phase += 2.0 * kPi * pitch / kSampleRate;
    hit[i] = std::sin(phase) * std::exp(-t / 0.28);
  }
  ApplyFades(hit, 0.003, 0.05);
  return hit;
}

// Strokes come faster and louder towards the end of the roll; the two hands alternate, one a
// little softer, as a real drummer's do.
void AddRoll(Signal& mix, Noise& noise) {
  bool right_hand = true;
  for (double t = 0.0; t < kRollEnd;) {
    const double progress = t / kRollEnd;
    const double gain = (0.25 + 0.4 * progress) * (right_hand ? 1.0 : 0.85);
    MixAt(mix, SnareStroke(noise, 0.035), t, gain);
    t += 0.075 - 0.03 * progress;
    right_hand = !right_hand;
  }
}

}  // namespace

Signal MakeDrumRoll() {
  Noise noise;
  Signal out(Samples(kLength), 0.0);
  AddRoll(out, noise);
  MixAt(out, BassHit(), kFinalHitAt, 1.0);
  MixAt(out, SnareStroke(noise, 0.12), kFinalHitAt, 0.8);
  out.resize(Samples(kLength), 0.0);
  ApplyFades(out, 0.003, 0.08);
  NormaliseToPeak(out, -4.5);
  return out;
}

}  // namespace soundgen
