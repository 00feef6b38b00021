// What a pupil's checked answers say about the cause of the mistakes: a consistent wrong procedure,
// single-digit sums not yet known, or slips. Pure: the history's tasks in, findings out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/TaskRecord.h"
#include "report/WrongProcedures.h"

namespace report {

// Recent work: the tasks of the last eight weeks, or the last 60 when those weeks hold fewer; the
// work before it is taken the same way, seen from its first task.
inline constexpr int64_t kRecentDays = 56;
inline constexpr int64_t kRecentWindowMs = kRecentDays * 24 * 3600 * 1000;
inline constexpr int kRecentTasksAtLeast = 60;
// A finding needs this many answers it explains (a procedure) or meetings (a fact).
inline constexpr int kEvidenceAtLeast = 3;
inline constexpr int kExamplesShown = 3;

// One of the child's own tasks as the first check left it.
struct AnswerExample {
  int32_t first = 0;
  int32_t second = 0;
  std::string boxes;
  int64_t at = 0;
};

// A wrong procedure: it would have gone wrong in `applicable` recent tasks, the child wrote just
// what it writes in `explained` of them and the right sum at once in `contradicted`.
struct ProcedureFinding {
  Procedure procedure{};
  int applicable = 0;
  int explained = 0;
  int contradicted = 0;
  std::vector<AnswerExample> examples;  // the latest explained ones, newest first
};

// A single-digit sum, smaller digit first, met in `met` columns and wrong in `wrong` of them, most
// often as `usual_result` (`usual_times` times).
struct FactFinding {
  int smaller = 0;
  int larger = 0;
  int met = 0;
  int wrong = 0;
  int usual_result = 0;
  int usual_times = 0;
  std::vector<AnswerExample> examples;
};

// A finding of the earlier weeks that recent work no longer shows: the procedure would have gone
// wrong (or the fact was met) `chances` times lately and the child repeated it `repeated` times.
struct GoneFinding {
  std::optional<Procedure> procedure;  // empty for a fact
  int smaller = 0;
  int larger = 0;
  int chances = 0;
  int repeated = 0;
};

struct Diagnosis {
  int recent_tasks = 0;        // tasks checked in the recent work
  int wrong_first_checks = 0;  // of those, wrong at the first check
  std::vector<ProcedureFinding> procedures;
  std::vector<FactFinding> facts;
  std::vector<GoneFinding> gone;
  // Wrong answers lately but neither a procedure nor a fact explains them.
  bool slips() const { return procedures.empty() && facts.empty() && wrong_first_checks > 0; }
};

// `tasks` in the order recorded; `now_ms` is the moment the recent weeks end.
Diagnosis Diagnose(const std::vector<history::TaskRecord>& tasks, int64_t now_ms);

// "7+8": the fact's data key, smaller digit first.
std::string FactKey(int smaller, int larger);
inline constexpr std::string_view kSlipsKey = "slips";
inline constexpr std::string_view kFactKey = "fact";

}  // namespace report
