// The telling tasks as a diagnostic interview: whether a second round asks again what the child has
// answered, fits the child's rung, and how many tasks go by until the cause is named with and without
// the telling tasks answered.
#pragma once

#include <cstdint>

namespace bench {

// Prints both tables; pupils seeded one after another from `seeds`.
void TellingRounds(uint32_t seeds);

}  // namespace bench
