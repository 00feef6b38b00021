// What the diagnosis finds, as the page, the text, the practice sheet and the lesson read it: the
// verdict as one of a few kinds, each with its own findings, and the habits that have gone. The
// bottom of the folder: every part of the model builds these, none of them includes the top.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "diagnosis/FactTable.h"
#include "diagnosis/Procedure.h"
#include "diagnosis/TaskKinds.h"

namespace diagnosis {

// One of the child's own tasks as the first check left it, and when.
struct AnswerExample {
  int32_t first = 0;
  int32_t second = 0;
  std::string boxes;
  int64_t at = 0;
};

// The first answers cut in two: the tasks of a kind and the rest, with the right answers of each.
struct Split {
  int kind_tasks = 0;
  int kind_right = 0;
  int other_tasks = 0;
  int other_right = 0;
};

// A share of a habit's tasks: written its way in `used` of `tasks`.
struct Share {
  int used = 0;
  int tasks = 0;
};

// A share that fell: `before` up to the task at `since_at`, `since` from it on.
struct Fading {
  Share before;
  Share since;
  int64_t since_at = 0;
};

// A wrong procedure in the form the child writes it: it goes wrong in `applicable` of the tasks, the
// child wrote just what it writes in `explained` of them (its share) and the right sum in
// `contradicted`.
struct ProcedureFinding {
  const Procedure* procedure = nullptr;
  size_t form = 0;
  int applicable = 0;
  int explained = 0;
  int contradicted = 0;
  std::vector<AnswerExample> examples;  // the latest explained ones, newest first
  std::vector<int64_t> used_at;         // when each explained answer was checked, oldest first
  Split split;                          // the tasks where it goes wrong against the rest
  std::optional<Fading> fading;
  Share share() const { return {explained, applicable}; }
};

// A single-digit sum given as `result`: met in `met` tasks, written so in `wrong` of them.
struct FactFinding {
  DigitPair pair;
  int result = 0;
  int met = 0;
  int wrong = 0;
  std::vector<AnswerExample> examples;
};

// Where the wrong first answers gather when no procedure writes them, with the child's own answers.
struct WhereFinding {
  TaskKind kind = TaskKind::kCarry;
  Split split;
  double chance = 1;  // Fisher's one-sided p for the split
  std::vector<AnswerExample> examples;
};

// A habit shown once and not in its last `chances` chances (`repeated` of them, for one that is
// rare now), last seen at `last_seen_at`.
struct GoneFinding {
  const Procedure* procedure = nullptr;  // nullptr for a fact
  DigitPair pair;
  int chances = 0;
  int repeated = 0;
  int64_t last_seen_at = 0;
};

// One answer a telling task can get, and the causes still open that make a child write it.
struct TellingAnswer {
  int32_t written = 0;
  bool right = false;                        // the right sum: the right method, the causes it rules out
  std::vector<const Procedure*> procedures;  // for a wrong answer
  std::vector<DigitPair> facts;              // for a wrong answer: sums not yet known, met in the task
};

struct TellingTask {
  int32_t first = 0;
  int32_t second = 0;
  std::vector<TellingAnswer> answers;  // the right sum first, then the likeliest cause's
};

// The verdict's kinds.
struct NoMistakes {};
// Causes named: procedures, each with its share, and sums not yet known; several may stand at once.
struct CausesNamed {
  std::vector<ProcedureFinding> procedures;  // the most used first
  std::vector<FactFinding> facts;            // the most often wrong first
};
// No cause named, but the mistakes gather on a kind of task.
struct MistakesGather {
  WhereFinding where;
  std::vector<TellingTask> telling;
};
// Too early to name a cause: about how many more tasks tell it for most children, and the tasks
// whose answers would tell it now.
struct TooEarly {
  int more_tasks = 0;
  int told_share_percent = 0;
  std::vector<TellingTask> telling;
};
// Unstable mistakes that no cause writes.
struct Slips {};

using Verdict = std::variant<NoMistakes, CausesNamed, MistakesGather, TooEarly, Slips>;

// The verdict read by std::visit with one lambda per kind, so a reader that misses a kind does not
// compile: std::visit(Overloaded{[](const NoMistakes&) {...}, ...}, diagnosis.verdict).
template <typename... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};

struct Diagnosis {
  int recent_tasks = 0;        // first answers counted in the recent work
  int wrong_first_checks = 0;  // of those, wrong
  int unexplained_wrong = 0;   // wrong answers that no procedure writes
  Verdict verdict;
  std::vector<GoneFinding> gone;  // habits that have gone, and ones rare now
};

// What another part of the program asks of a diagnosis.
// The keys of the causes named: procedures' keys, kFactKey, a where- key; empty when none is.
std::vector<std::string> CauseKeys(const Diagnosis& diagnosis);
// The procedures named, or none.
std::vector<const ProcedureFinding*> ProceduresNamed(const Diagnosis& diagnosis);
// The sums not yet known, or none.
const std::vector<FactFinding>& FactsNamed(const Diagnosis& diagnosis);
// The tasks whose answers would tell the open causes apart, or none.
const std::vector<TellingTask>& TellingTasksOf(const Diagnosis& diagnosis);
// The named cause that writes `shown` (a WrittenNumber) for first + second: a procedure's finding, or
// the sums not yet known; neither when no named cause writes it.
struct CauseOfAnswer {
  const ProcedureFinding* procedure = nullptr;
  bool facts = false;
  bool Any() const { return procedure != nullptr || facts; }
};
CauseOfAnswer CauseWriting(const Diagnosis& diagnosis, int32_t first, int32_t second, int32_t shown);
// The keys of the habits said gone (not those only rare now).
std::vector<std::string> HabitsGone(const Diagnosis& diagnosis);

inline constexpr std::string_view kSlipsKey = "slips";
inline constexpr std::string_view kFactKey = "fact";
inline constexpr std::string_view kTooFewKey = "too-few-answers";
// "7+8": the fact's data key, smaller digit first.
std::string FactKey(DigitPair pair);
// The key a gone finding is marked with: its procedure's, or its fact's.
std::string GoneKey(const GoneFinding& gone);

}  // namespace diagnosis
