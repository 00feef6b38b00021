// How a task ended, with the numbers the history stores for each.
#pragma once

#include <cstdint>

namespace history {

enum class Outcome : uint8_t {
  kFirstTry = 0,      // right at the first check
  kAfterMistake = 1,  // right after a wrong check
  kWithHelp = 2,      // solved after the help showed the answer
  kLeft = 3,          // not solved: the next task came, the run ended, or the program was stopped
};

const char* OutcomeName(Outcome outcome);

}  // namespace history
