// What a pupil's first answers say about the cause of the mistakes: a consistent wrong procedure,
// single-digit sums not yet known, slips, or not yet enough answers to tell. Pure: the history's
// tasks in, one verdict with its evidence out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Facts.h"
#include "diagnosis/Procedure.h"
#include "diagnosis/TellingTasks.h"
#include "diagnosis/WhereMistakesGather.h"
#include "history/TaskRecord.h"

namespace diagnosis {

// A cause is named when the answers are at least this many times likelier under it than under any
// other candidate.
inline constexpr double kOddsAtLeast = 20;
// And when the child's own answers show it: a procedure's wrong answers, or wrong answers that no
// procedure writes.
inline constexpr int kExplainedAtLeast = 3;
inline constexpr int kSlipsAtLeast = 3;
inline constexpr int kExamplesShown = 3;

// One of the child's own tasks as the first check left it.
struct AnswerExample {
  int32_t first = 0;
  int32_t second = 0;
  std::string boxes;
  int64_t at = 0;
};

// A wrong procedure, in the form the child writes it: it goes wrong in `applicable` of the tasks, the
// child wrote just what it writes in `explained` of them and the right sum in `contradicted`.
struct ProcedureFinding {
  const Procedure* procedure = nullptr;
  size_t form = 0;
  int applicable = 0;
  int explained = 0;
  int contradicted = 0;
  std::vector<AnswerExample> examples;  // the latest explained ones, newest first
};

// A single-digit sum given as `result`: met in `met` tasks, written so in `wrong` of them.
struct FactFinding {
  DigitPair pair;
  int result = 0;
  int met = 0;
  int wrong = 0;
  std::vector<AnswerExample> examples;
};

// A finding of the earlier weeks that recent work no longer shows: it could have shown `chances`
// times lately and did `repeated` times.
struct GoneFinding {
  const Procedure* procedure = nullptr;  // nullptr for a fact
  DigitPair pair;
  int chances = 0;
  int repeated = 0;
};

enum class Verdict : uint8_t { kNoMistakes, kTooFewAnswers, kProcedure, kFacts, kSlips };

struct Diagnosis {
  int recent_tasks = 0;        // first answers counted in the recent work
  int wrong_first_checks = 0;  // of those, wrong
  Verdict verdict = Verdict::kNoMistakes;
  std::optional<ProcedureFinding> procedure;  // for kProcedure
  std::vector<FactFinding> facts;             // for kFacts, the most often wrong first
  int unexplained_wrong = 0;                  // wrong answers that no procedure writes
  int more_tasks = 0;                         // for kTooFewAnswers: about how many more would tell
  std::vector<GoneFinding> gone;
  // Where the wrong answers gather when no procedure writes them (with kTooFewAnswers: a child whose
  // mistakes gather is not one who only slips).
  std::optional<WhereFinding> where;
  Split procedure_split;             // for kProcedure: the tasks where it goes wrong against the rest
  std::vector<TellingTask> telling;  // for kTooFewAnswers: tasks whose one answer would tell

  bool slips() const { return verdict == Verdict::kSlips; }
};

// `tasks` in the order recorded; `now_ms` is the moment the recent weeks end.
Diagnosis Diagnose(const std::vector<history::TaskRecord>& tasks, int64_t now_ms);
// The verdict on these answers alone, with no earlier weeks.
Diagnosis DiagnoseAnswers(const std::vector<Answer>& answers);
// Only the procedure or facts the verdict on these answers would name, for the weeks before the
// recent work: what they found is all that is asked of them.
Diagnosis NamedFindings(const std::vector<Answer>& answers);

inline constexpr std::string_view kSlipsKey = "slips";
inline constexpr std::string_view kFactKey = "fact";
inline constexpr std::string_view kTooFewKey = "too-few-answers";
// The page's data-finding of the verdict: a procedure's key, kFactKey, kSlipsKey, kTooFewKey, or
// empty when there is no mistake.
std::string_view FindingKey(const Diagnosis& diagnosis);
// "7+8": the fact's data key, smaller digit first.
std::string FactKey(DigitPair pair);

}  // namespace diagnosis
