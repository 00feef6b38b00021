// The single strokes a drum roll is made of: snare, tom and crash cymbal.
#pragma once

#include "Signal.h"

namespace soundgen {

// A snare stroke: muffled noise over a short drum-head tone; `decay` is the noise's time constant.
Signal SnareStroke(Noise& noise, double decay);

// A floor tom: a body of about 95-120 Hz with strong harmonics, so that small speakers, which play
// little below 200 Hz, still give the hit its pitch and weight.
Signal TomHit(Noise& noise);

// A crash cymbal: a bright, ringing wash with most of its energy between 1 and 6 kHz.
Signal CrashCymbal(Noise& noise);

}  // namespace soundgen
