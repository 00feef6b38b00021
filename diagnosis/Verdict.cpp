// The verdict: each cause of the likeliest candidate named only when the answers are far likelier
// with it than without it and the child's own answers show it; what is left unnamed is said as where
// the mistakes gather, as slips, or as too early, with the tasks that would tell.
#include "diagnosis/Verdict.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "diagnosis/Candidates.h"
#include "diagnosis/Catalogue.h"
#include "diagnosis/Evidence.h"
#include "diagnosis/FisherTest.h"
#include "diagnosis/WhereMistakesGather.h"

namespace diagnosis {
namespace {

double LikeliestWhere(const std::vector<Candidate>& candidates,
                      const std::function<bool(const Candidate&)>& kept) {
  double likeliest = -1e300;
  for (const Candidate& candidate : candidates) {
    if (kept(candidate)) likeliest = std::max(likeliest, candidate.log_likelihood);
  }
  return likeliest;
}

// The causes of `named` that stand: far likelier than every candidate without them, shown by the
// child's own answers, and writing most of the wrong answers on the tasks where they go wrong.
struct Standing {
  std::vector<ProcedureFinding> procedures;
  std::vector<Method> habits;
  bool facts = false;
};

// Whether `finding`'s habit, one of `named`'s, stands on the answers.
bool HabitStands(const ProcedureFinding& finding, const Method& habit, const Candidate& named,
                 const std::vector<Candidate>& candidates, const std::vector<Answer>& answers,
                 const Parameters& parameters) {
  std::vector<Method> others;
  for (const Method& other : named.habits) {
    if (!(other == habit)) others.push_back(other);
  }
  const double without = LikeliestWhere(
      candidates, [&habit](const Candidate& other) { return !other.Holds(habit.procedure); });
  const bool kept_to = SlipLikeness(finding, answers) < parameters.slip_like_chance_above ||
                       finding.explained >= parameters.slip_like_share_at_least * finding.applicable;
  // The habit alone, without the sums beside it: sums of 10 given for 5 + 8 and 6 + 7 would make any
  // habit write a 0 under an overflowing column.
  const int alone = ProcedureEvidence(habit, AllKnown(), answers, parameters).explained;
  return finding.explained >= parameters.explained_at_least &&
         finding.explained >= parameters.share_at_least * finding.applicable &&
         alone >
             parameters.share_of_wrong_above * WrongWhereItErrs(habit, others, named.facts, answers) &&
         kept_to && FarLikelier(named.log_likelihood, without, parameters);
}

Standing StandingOf(const Candidate& named, const std::vector<Candidate>& candidates,
                    const std::vector<Answer>& answers, const Parameters& parameters) {
  Standing standing;
  for (const Method& habit : named.habits) {
    ProcedureFinding finding = ProcedureEvidence(habit, named.facts, answers, parameters);
    if (!HabitStands(finding, habit, named, candidates, answers, parameters)) continue;
    standing.habits.push_back(habit);
    standing.procedures.push_back(std::move(finding));
  }
  if (named.with_facts) {
    const double without =
        LikeliestWhere(candidates, [](const Candidate& other) { return !other.with_facts; });
    standing.facts = FarLikelier(named.log_likelihood, without, parameters);
  }
  return standing;
}

bool SameHabits(const Candidate& candidate, const std::vector<Method>& habits) {
  return candidate.habits.size() == habits.size() &&
         std::all_of(habits.begin(), habits.end(),
                     [&candidate](const Method& habit) { return candidate.Holds(habit.procedure); });
}

// The likeliest candidate, and then the likeliest of only the causes that stood, until all of its
// causes stand; the right method alone when none does.
const Candidate* Named(const std::vector<Candidate>& candidates, const std::vector<Answer>& answers,
                       const Parameters& parameters, Standing& standing) {
  const Candidate* named = &*std::max_element(
      candidates.begin(), candidates.end(),
      [](const Candidate& a, const Candidate& b) { return a.log_likelihood < b.log_likelihood; });
  for (size_t round = 0; round <= 3; ++round) {
    standing = StandingOf(*named, candidates, answers, parameters);
    if (standing.habits.size() == named->habits.size() && standing.facts == named->with_facts)
      return named;
    const Candidate* next = nullptr;
    for (const Candidate& candidate : candidates) {
      const bool fits = SameHabits(candidate, standing.habits) &&
                        (standing.facts || !candidate.with_facts) &&
                        (!candidate.with_facts || named->with_facts);
      if (fits && (next == nullptr || candidate.log_likelihood > next->log_likelihood))
        next = &candidate;
    }
    named = next != nullptr ? next : &candidates.front();
  }
  standing = StandingOf(*named, candidates, answers, parameters);
  return named;
}

// Wrong answers that no form of any procedure writes, and the most that one form writes.
struct ProceduresWrite {
  int unexplained = 0;
  int most_by_one = 0;
};

// Each form worked once on each wrong answer: what it writes counts both for the form and for the
// answer.
ProceduresWrite WhatProceduresWrite(const std::vector<Answer>& answers) {
  ProceduresWrite write;
  std::vector<bool> explained(answers.size(), false);
  for (const Procedure& procedure : Catalogue()) {
    for (size_t form = 0; form < procedure.forms.size(); ++form) {
      int written = 0;
      for (size_t index = 0; index < answers.size(); ++index) {
        const Answer& answer = answers[index];
        if (!answer.wrong() || Writes(procedure, form, answer.first, answer.second) != answer.shown)
          continue;
        ++written;
        explained[index] = true;
      }
      write.most_by_one = std::max(write.most_by_one, written);
    }
  }
  for (size_t index = 0; index < answers.size(); ++index) {
    if (answers[index].wrong() && !explained[index]) ++write.unexplained;
  }
  return write;
}

// Slips only when nothing systematic is left: a slip is unstable, the same child gets such tasks
// right another time, so most answers are right, no procedure writes several of the wrong ones, and
// the right method with slips is far likelier than every cause that writes any of them.
bool SlipsShown(const std::vector<Candidate>& candidates, const std::vector<Answer>& answers,
                const Diagnosis& diagnosis, const ProceduresWrite& write, const Parameters& parameters) {
  if (write.unexplained < parameters.slips_at_least ||
      write.most_by_one >= parameters.procedure_writes_below ||
      diagnosis.wrong_first_checks > parameters.slips_share_at_most * diagnosis.recent_tasks) {
    return false;
  }
  const Candidate& right_method = candidates.front();
  return std::all_of(candidates.begin() + 1, candidates.end(), [&](const Candidate& other) {
    return FarLikelier(right_method.log_likelihood, other.log_likelihood, parameters) ||
           !other.WritesSomeWrong(answers);
  });
}

bool WrittenByAnother(const ProcedureFinding& finding, const std::vector<ProcedureFinding>& named,
                      int64_t at) {
  return std::any_of(named.begin(), named.end(), [&](const ProcedureFinding& other) {
    return &other != &finding && std::binary_search(other.used_at.begin(), other.used_at.end(), at);
  });
}

// The index of the answer after the last one `finding`'s habit wrote, when the habit has gone: a child
// who still used it at its old share would have shown it in the chances since, but for a small chance.
// A task another named habit wrote is no chance: the child kept to a wrong way there (two habits by
// day).
std::optional<size_t> GoneAfter(const ProcedureFinding& finding,
                                const std::vector<ProcedureFinding>& named,
                                const std::vector<Answer>& answers, const Parameters& parameters,
                                GoneFinding& gone) {
  if (finding.used_at.empty()) return std::nullopt;
  const int64_t last_seen = finding.used_at.back();
  int before = 0;
  int chances = 0;
  size_t after = 0;
  for (size_t index = 0; index < answers.size(); ++index) {
    if (!GoesWrong(*finding.procedure, finding.form, answers[index].first, answers[index].second))
      continue;
    const int64_t at = answers[index].task->checks.front().at;
    if (WrittenByAnother(finding, named, at)) continue;
    if (at <= last_seen) {
      ++before;
      after = index + 1;
    } else {
      ++chances;
    }
  }
  const double share = static_cast<double>(finding.explained) / std::max(before, 1);
  if (chances < parameters.gone_chances_at_least ||
      std::pow(1 - share, chances) >= parameters.gone_chance_below) {
    return std::nullopt;
  }
  gone = {finding.procedure, {}, chances, 0, last_seen};
  return after;
}

// A share that fell: the split of the habit's tasks where the share before and since differ most
// surely, when chance would hardly make them differ so.
std::optional<Fading> FadingOf(const ProcedureFinding& finding, const std::vector<Answer>& answers,
                               const Parameters& parameters) {
  std::vector<std::pair<int64_t, bool>> tasks;  // the habit's tasks: when, and whether written its way
  for (const Answer& answer : answers) {
    if (!GoesWrong(*finding.procedure, finding.form, answer.first, answer.second)) continue;
    const int64_t at = answer.task->checks.front().at;
    tasks.emplace_back(at, std::binary_search(finding.used_at.begin(), finding.used_at.end(), at));
  }
  const int count = static_cast<int>(tasks.size());
  const int used = finding.explained;
  std::optional<Fading> surest;
  double surest_chance = parameters.fading_chance_below;
  int used_before = 0;
  for (int split = 1; split < count; ++split) {
    used_before += tasks[split - 1].second ? 1 : 0;
    if (split < parameters.fading_tasks_each_side || count - split < parameters.fading_tasks_each_side)
      continue;
    const int used_since = used - used_before;
    if (used_since == 0 || used_since * split >= used_before * (count - split)) continue;
    const double chance = ChanceOfGatheringAtLeast(used_before, split, used, count);
    if (chance < surest_chance) {
      surest_chance = chance;
      surest = Fading{{used_before, split}, {used_since, count - split}, tasks[split].first};
    }
  }
  return surest;
}

CausesNamed NameCauses(const Candidate& named, Standing standing, const std::vector<Answer>& answers,
                       const Parameters& parameters) {
  CausesNamed causes;
  for (ProcedureFinding& finding : standing.procedures) {
    finding.split = SplitOf(answers, [&finding](int32_t first, int32_t second) {
      return GoesWrong(*finding.procedure, finding.form, first, second);
    });
    finding.fading = FadingOf(finding, answers, parameters);
    causes.procedures.push_back(std::move(finding));
  }
  std::stable_sort(
      causes.procedures.begin(), causes.procedures.end(),
      [](const ProcedureFinding& a, const ProcedureFinding& b) { return a.explained > b.explained; });
  if (standing.facts) causes.facts = FactEvidence(named, answers, parameters);
  return causes;
}

void NameNothing(Diagnosis& diagnosis, const std::vector<Candidate>& candidates,
                 const std::vector<Answer>& answers, const Interview& interview,
                 const Parameters& parameters) {
  const ProceduresWrite write = WhatProceduresWrite(answers);
  diagnosis.unexplained_wrong = write.unexplained;
  std::optional<WhereFinding> where = WhereMistakesGather(answers, parameters);
  if (!where && SlipsShown(candidates, answers, diagnosis, write, parameters)) {
    diagnosis.verdict = Slips{};
    return;
  }
  std::vector<TellingTask> telling = TellingTasks(candidates, answers, interview, parameters);
  if (where) {
    diagnosis.verdict = MistakesGather{std::move(*where), std::move(telling)};
    return;
  }
  diagnosis.verdict =
      TooEarly{parameters.more_tasks, parameters.more_tasks_share_percent, std::move(telling)};
}

Diagnosis CountedOnly(const std::vector<Answer>& answers) {
  Diagnosis diagnosis;
  diagnosis.recent_tasks = static_cast<int>(answers.size());
  diagnosis.wrong_first_checks = static_cast<int>(std::count_if(
      answers.begin(), answers.end(), [](const Answer& answer) { return answer.wrong(); }));
  return diagnosis;
}

}  // namespace

Diagnosis DiagnoseAnswers(const std::vector<Answer>& answers, const Interview& interview,
                          const Parameters& parameters) {
  Diagnosis diagnosis = CountedOnly(answers);
  if (diagnosis.wrong_first_checks == 0) return diagnosis;
  const std::vector<Candidate> candidates = WeighCandidates(answers, parameters);
  Standing standing;
  const Candidate* named = Named(candidates, answers, parameters, standing);
  // A habit not seen in its last chances has gone: the verdict is the work since it was last seen.
  std::vector<GoneFinding> gone;
  size_t since = 0;
  for (const ProcedureFinding& finding : standing.procedures) {
    GoneFinding found;
    if (const auto after = GoneAfter(finding, standing.procedures, answers, parameters, found)) {
      gone.push_back(found);
      since = std::max(since, *after);
    }
  }
  if (!gone.empty()) {
    Diagnosis later = DiagnoseAnswers(std::vector<Answer>(answers.begin() + since, answers.end()),
                                      interview, parameters);
    later.gone.insert(later.gone.begin(), gone.begin(), gone.end());
    return later;
  }
  if (!standing.procedures.empty() || standing.facts) {
    diagnosis.verdict = NameCauses(*named, std::move(standing), answers, parameters);
  } else {
    NameNothing(diagnosis, candidates, answers, interview, parameters);
  }
  return diagnosis;
}

CausesNamed NamedFindings(const std::vector<Answer>& answers, const Parameters& parameters) {
  if (std::none_of(answers.begin(), answers.end(), [](const Answer& answer) { return answer.wrong(); }))
    return {};
  const std::vector<Candidate> candidates = WeighCandidates(answers, parameters);
  Standing standing;
  const Candidate* named = Named(candidates, answers, parameters, standing);
  if (standing.procedures.empty() && !standing.facts) return {};
  return NameCauses(*named, std::move(standing), answers, parameters);
}

}  // namespace diagnosis
