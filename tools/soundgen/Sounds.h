// The three sounds of the lesson, each made from scratch at kSampleRate.
#pragma once

#include "Signal.h"

namespace soundgen {

// A comic falling "boing" for a wrong answer: a springy twang, under 0.6 s.
Signal MakeBoing();

// A soft two-note cuckoo call for an answer found with help: about 1 s.
Signal MakeCuckoo();

// A snare roll that swells into a tom and a crash for a right answer, about 1.5 s; the final hit
// carries above 200 Hz, so that small speakers play the climax too.
Signal MakeDrumRoll();

}  // namespace soundgen
