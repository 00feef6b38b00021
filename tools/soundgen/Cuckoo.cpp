// The help sound: "cu-coo", two soft pipe notes a major third apart, like a cuckoo clock.
#include <cmath>

#include "Sounds.h"

namespace soundgen {
namespace {

constexpr double kLength = 1.0;

// A breathy pipe note: mostly a sine, a touch of the next two harmonics, a pitch that scoops up
// into place and a gentle vibrato, so it sounds blown rather than electronic.
Signal PipeNote(double hz, double seconds) {
  Signal note(Samples(seconds));
  double phase = 0.0;
  for (size_t i = 0; i < note.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double scoop = 1.0 - 0.03 * std::exp(-t / 0.015);
    const double vibrato = 1.0 + 0.004 * std::sin(2.0 * kPi * 5.5 * t);
    phase += 2.0 * kPi * hz * scoop * vibrato / kSampleRate;
    const double tone = std::sin(phase) + 0.18 * std::sin(2.0 * phase) + 0.06 * std::sin(3.0 * phase);
    note[i] = tone * std::exp(-t / 0.6);
  }
  ApplyFades(note, 0.025, 0.09);
  return note;
}

}  // namespace

Signal MakeCuckoo() {
  Signal out(Samples(kLength), 0.0);
  MixAt(out, PipeNote(740.0, 0.30), 0.0);
  MixAt(out, PipeNote(587.0, 0.55), 0.42);
  out.resize(Samples(kLength), 0.0);
  // Pure tones sound louder than a twang or drums of the same peak, so this one peaks lower.
  NormaliseToPeak(out, -11.0);
  return out;
}

}  // namespace soundgen
