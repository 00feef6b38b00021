// Each pupil's switch for tasks chosen from the child's answers, kept in the history: off unless a
// parent turned it on.
#pragma once

#include <cstdint>
#include <string>

namespace history {

class Database;

// Whether the switch of `pupil` is on; off in a history older than the switches, which is read as it
// stands.
bool PracticeSwitchOn(Database& database, const std::string& pupil);

// Sets the switch of `pupil` at `at` (ms since 1970 UTC) in a transaction of its own; throws
// DatabaseError, having changed nothing, when it cannot be written.
void SetPracticeSwitch(Database& database, const std::string& pupil, bool on, int64_t at);

}  // namespace history
