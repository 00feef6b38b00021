// The right-answer sound: a snare roll that speeds up and swells, ending on a tom and a crash.
#include "DrumVoices.h"
#include "Sounds.h"

namespace soundgen {
namespace {

constexpr double kLength = 1.5;
constexpr double kRollEnd = 1.0;
constexpr double kFinalHitAt = 1.05;
constexpr double kTomGain = 0.5;
constexpr double kFinalHitGain = 1.8;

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

// The climax: tom and crash struck together. Their joint peaks are rounded off so that the hit can
// be loud without peaking above the rest.
Signal FinalHit(Noise& noise) {
  Signal hit = CrashCymbal(noise);
  MixAt(hit, TomHit(noise), 0.0, kTomGain);
  SoftClip(hit, 1.5);
  return hit;
}

}  // namespace

Signal MakeDrumRoll() {
  Noise noise;
  Signal out(Samples(kLength), 0.0);
  AddRoll(out, noise);
  MixAt(out, FinalHit(noise), kFinalHitAt, kFinalHitGain);
  out.resize(Samples(kLength), 0.0);
  ApplyFades(out, 0.003, 0.08);
  NormaliseToPeak(out, -3.5);
  return out;
}

}  // namespace soundgen
