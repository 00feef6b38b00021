// The diagnosis: each wrong procedure held against the child's first answers, the single-digit sums
// read from the columns the procedures leave unexplained, and the recent weeks set against earlier.
#include "report/Diagnosis.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace report {
namespace {

// A checked task as the diagnosis reads it: what the first check showed.
struct FirstAnswer {
  const history::TaskRecord* task;
  int32_t shown;  // ShownNumber of the first check
  bool right;
};
using Window = std::vector<FirstAnswer>;

AnswerExample ExampleOf(const FirstAnswer& answer) {
  return {answer.task->addend1, answer.task->addend2, answer.task->checks.front().boxes,
          answer.task->checks.front().at};
}

// The tasks before `end` that are recent as seen from `until_ms`, as [begin, end).
std::pair<size_t, size_t> RecentRange(const std::vector<history::TaskRecord>& tasks, size_t end,
                                      int64_t until_ms) {
  size_t begin = end;
  while (begin > 0 && tasks[begin - 1].shown_at >= until_ms - kRecentWindowMs) --begin;
  if (end - begin < static_cast<size_t>(kRecentTasksAtLeast)) {
    begin = end > static_cast<size_t>(kRecentTasksAtLeast) ? end - kRecentTasksAtLeast : 0;
  }
  return {begin, end};
}

// The tasks of [begin, end) that were checked: a task left without a check says nothing of how the
// child adds.
Window Checked(const std::vector<history::TaskRecord>& tasks, std::pair<size_t, size_t> range) {
  Window answers;
  for (size_t index = range.first; index < range.second; ++index) {
    const history::TaskRecord& task = tasks[index];
    if (task.checks.empty()) continue;
    answers.push_back({&task, ShownNumber(task.checks.front().boxes), task.checks.front().right});
  }
  return answers;
}

struct ProcedureTally {
  ProcedureFinding finding;
  std::vector<size_t> explained;  // indices into the window
};

ProcedureTally TallyProcedure(Procedure procedure, const Window& window) {
  ProcedureTally tally{{procedure, 0, 0, 0, {}}, {}};
  for (size_t index = window.size(); index-- > 0;) {
    const FirstAnswer& answer = window[index];
    const int32_t written = Written(procedure, answer.task->addend1, answer.task->addend2);
    if (written == answer.task->addend1 + answer.task->addend2) continue;
    ++tally.finding.applicable;
    if (answer.right) ++tally.finding.contradicted;
    if (answer.shown != written) continue;
    ++tally.finding.explained;
    tally.explained.push_back(index);
    if (tally.finding.examples.size() < kExamplesShown) {
      tally.finding.examples.push_back(ExampleOf(answer));
    }
  }
  return tally;
}

// Most of the tasks where it would go wrong, at least three of them, and seldom (at most a quarter)
// a right answer at once where it would have gone wrong.
bool Explains(const ProcedureFinding& finding) {
  return finding.explained >= kEvidenceAtLeast && 2 * finding.explained > finding.applicable &&
         4 * finding.contradicted <= finding.applicable;
}

// The procedures that explain the answers. Where two explain the same answers the one that explains
// more wins, and at equal counts the simpler; one whose answers are mostly explained already goes.
std::vector<ProcedureTally> NamedProcedures(const Window& window) {
  std::vector<ProcedureTally> candidates;
  for (const Procedure procedure : kProcedures) {
    ProcedureTally tally = TallyProcedure(procedure, window);
    if (Explains(tally.finding)) candidates.push_back(std::move(tally));
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const ProcedureTally& a, const ProcedureTally& b) {
                     return a.finding.explained > b.finding.explained;
                   });
  std::vector<bool> taken(window.size(), false);
  std::vector<ProcedureTally> named;
  for (ProcedureTally& candidate : candidates) {
    const bool same_key = std::any_of(named.begin(), named.end(), [&](const ProcedureTally& other) {
      return ProcedureKey(other.finding.procedure) == ProcedureKey(candidate.finding.procedure);
    });
    const auto already = std::count_if(candidate.explained.begin(), candidate.explained.end(),
                                       [&](size_t index) { return taken[index]; });
    if (same_key || 2 * already > static_cast<long>(candidate.explained.size())) continue;
    for (const size_t index : candidate.explained) taken[index] = true;
    named.push_back(std::move(candidate));
  }
  return named;
}

struct FactTally {
  int met = 0;
  int wrong = 0;
  std::map<int, int> results;  // wrong result -> times
  std::vector<AnswerExample> examples;
};
using FactTallies = std::map<std::pair<int, int>, FactTally>;

// The child's result for a + b in a column that showed `digit` after `carry` came in: of the two
// results that give that digit, the one nearer the right sum.
int ResultFor(int a, int b, int digit, int carry) {
  const int low = (digit - carry + 10) % 10;
  return std::abs(low + 10 - (a + b)) < std::abs(low - (a + b)) ? low + 10 : low;
}

// Every column where both addends have a digit, right to left; the carry going on is the one the
// child's own result for the column makes. Stops at a blank box.
void TallyFacts(const FirstAnswer& answer, FactTallies& tallies) {
  const int32_t first = answer.task->addend1;
  const int32_t second = answer.task->addend2;
  const std::string& boxes = answer.task->checks.front().boxes;
  const int shorter = std::min(DigitCount(first), DigitCount(second));
  const int longer = std::max(DigitCount(first), DigitCount(second));
  int carry = 0;
  for (int place = 0; place < longer && place < static_cast<int>(boxes.size()); ++place) {
    const char box = boxes[boxes.size() - 1 - place];
    if (box < '0' || box > '9') return;
    const int a = DigitAt(first, place);
    const int b = DigitAt(second, place);
    if (place >= shorter) {
      carry = a + b + carry >= 10 ? 1 : 0;
      continue;
    }
    const int result = ResultFor(a, b, box - '0', carry);
    FactTally& tally = tallies[{std::min(a, b), std::max(a, b)}];
    ++tally.met;
    if (result != a + b) {
      ++tally.wrong;
      ++tally.results[result];
      const bool listed =
          !tally.examples.empty() && tally.examples.back().at == answer.task->checks.front().at;
      if (!listed && tally.examples.size() < kExamplesShown) tally.examples.push_back(ExampleOf(answer));
    }
    carry = result + carry >= 10 ? 1 : 0;
  }
}

std::optional<FactFinding> FactIfUnknown(const std::pair<int, int>& sum, const FactTally& tally) {
  if (tally.met < kEvidenceAtLeast || 2 * tally.wrong <= tally.met) return std::nullopt;
  const auto usual = std::max_element(tally.results.begin(), tally.results.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
  // The same wrong result again: one wrong digit twice at random is a slip, not a fact.
  if (usual->second < 2) return std::nullopt;
  return FactFinding{sum.first,    sum.second,    tally.met,     tally.wrong,
                     usual->first, usual->second, tally.examples};
}

struct Judgement {
  std::vector<ProcedureTally> procedures;
  FactTallies fact_tallies;
  std::vector<FactFinding> facts;
};

// The facts are read only from answers no named procedure explains, newest first.
Judgement Judge(const Window& window) {
  Judgement judgement{NamedProcedures(window), {}, {}};
  std::vector<bool> explained(window.size(), false);
  for (const ProcedureTally& tally : judgement.procedures) {
    for (const size_t index : tally.explained) explained[index] = true;
  }
  for (size_t index = window.size(); index-- > 0;) {
    if (!explained[index]) TallyFacts(window[index], judgement.fact_tallies);
  }
  for (const auto& [sum, tally] : judgement.fact_tallies) {
    if (auto fact = FactIfUnknown(sum, tally)) judgement.facts.push_back(std::move(*fact));
  }
  std::stable_sort(judgement.facts.begin(), judgement.facts.end(),
                   [](const FactFinding& a, const FactFinding& b) { return a.wrong > b.wrong; });
  return judgement;
}

bool Names(const Judgement& judgement, Procedure procedure) {
  return std::any_of(judgement.procedures.begin(), judgement.procedures.end(),
                     [&](const ProcedureTally& tally) {
                       return ProcedureKey(tally.finding.procedure) == ProcedureKey(procedure);
                     });
}

bool Names(const Judgement& judgement, const FactFinding& fact) {
  return std::any_of(judgement.facts.begin(), judgement.facts.end(), [&](const FactFinding& other) {
    return other.smaller == fact.smaller && other.larger == fact.larger;
  });
}

// What the earlier weeks found and recent work, with enough chances to show it, no longer does.
std::vector<GoneFinding> GoneFindings(const Judgement& earlier, const Judgement& recent,
                                      const Window& recent_window) {
  std::vector<GoneFinding> gone;
  for (const ProcedureTally& old : earlier.procedures) {
    if (Names(recent, old.finding.procedure)) continue;
    const ProcedureFinding now = TallyProcedure(old.finding.procedure, recent_window).finding;
    if (now.applicable >= kEvidenceAtLeast) {
      gone.push_back({old.finding.procedure, 0, 0, now.applicable, now.explained});
    }
  }
  for (const FactFinding& old : earlier.facts) {
    if (Names(recent, old)) continue;
    const auto now = recent.fact_tallies.find({old.smaller, old.larger});
    if (now != recent.fact_tallies.end() && now->second.met >= kEvidenceAtLeast) {
      gone.push_back({std::nullopt, old.smaller, old.larger, now->second.met, now->second.wrong});
    }
  }
  return gone;
}

}  // namespace

Diagnosis Diagnose(const std::vector<history::TaskRecord>& tasks, int64_t now_ms) {
  const auto recent_range = RecentRange(tasks, tasks.size(), now_ms);
  const Window recent = Checked(tasks, recent_range);
  const Judgement judgement = Judge(recent);

  Diagnosis diagnosis;
  diagnosis.recent_tasks = static_cast<int>(recent.size());
  for (const FirstAnswer& answer : recent) diagnosis.wrong_first_checks += answer.right ? 0 : 1;
  for (const ProcedureTally& tally : judgement.procedures) {
    diagnosis.procedures.push_back(tally.finding);
  }
  diagnosis.facts = judgement.facts;
  if (recent_range.first > 0) {
    const Window earlier =
        Checked(tasks, RecentRange(tasks, recent_range.first, tasks[recent_range.first].shown_at));
    diagnosis.gone = GoneFindings(Judge(earlier), judgement, recent);
  }
  return diagnosis;
}

std::string FactKey(int smaller, int larger) {
  return std::to_string(smaller) + "+" + std::to_string(larger);
}

}  // namespace report
