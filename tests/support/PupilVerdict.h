// What a test or a bench of simulated pupils reads of the diagnosis, in plain keys and counts: the
// one place that runs the diagnosis for them. The pupils know nothing of it, and what they did is
// held against these words and numbers, never against the diagnosis's own catalogue or forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/TaskRecord.h"

namespace verdict {

struct Task {
  int32_t first = 0;
  int32_t second = 0;
  bool operator==(const Task&) const = default;
};

// A share of a habit's tasks before some task and since it.
struct ShareChange {
  int before_used = 0;
  int before_tasks = 0;
  int since_used = 0;
  int since_tasks = 0;
};

// A procedure named by its page key ("carry-ignored"): it goes wrong in `applicable` of the tasks,
// and the child wrote just what it writes in `explained` of them.
struct NamedHabit {
  std::string key;
  int explained = 0;
  int applicable = 0;
  std::optional<ShareChange> fading;
};

// A single-digit sum not yet known: "7+8", always given as `result`.
struct NamedFact {
  std::string key;
  int result = 0;
};

struct Verdict {
  std::vector<NamedHabit> habits;  // the most used first
  std::vector<NamedFact> facts;
  std::string where;              // "where-carry", "where-zero", "where-one-digit", or empty
  std::vector<std::string> gone;  // the habits said gone, by their keys
  bool slips = false;
  bool too_early = false;
  std::vector<Task> telling;  // the tasks asked to tell the open causes apart
  std::string main_key;       // the page's first data-finding; empty when there is no mistake

  // Every cause named: the habits' keys, the sums' keys and the where- key.
  std::vector<std::string> Named() const;
};

// The diagnosis of `tasks` (in the order recorded), its recent weeks ending at `now_ms`.
Verdict Diagnosed(const std::vector<history::TaskRecord>& tasks, int64_t now_ms);

}  // namespace verdict
