// The three sounds of the lesson, each made from scratch at kSampleRate.
#pragma once

#include "Signal.h"

namespace soundgen {

// A comic falling "boing" for a wrong answer: a springy twang, under 0.6 s.
Signal MakeBoing();

// A soft two-note cuckoo call for an answer found with help: about 1 s.
Signal MakeCuckoo();

// A short snare roll that swells into a final hit for a right answer: about 1.5 s.
Signal MakeDrumRoll();

}  // namespace soundgen
