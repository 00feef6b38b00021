// Each candidate scored over all the answers with the same slip model, so only what it writes
// differs between them. A candidate with habits lets each answer be written by any of its methods;
// which method wrote it is a free choice for every task where they differ, paid for as a share of
// those tasks (a Dirichlet prior over the shares), so a habit pays its way only when it writes answers
// that the right method would need slips for.
#include "diagnosis/Candidates.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "diagnosis/Catalogue.h"
#include "diagnosis/Facts.h"
#include "diagnosis/SlipModel.h"

namespace diagnosis {
namespace {

// The log chance of one particular sequence of choices among `counts.size()` methods, the shares
// unknown and uniform.
double LogUniformShares(const std::vector<int>& counts, size_t from) {
  int total = 0;
  double log = std::lgamma(static_cast<double>(counts.size() - from));
  for (size_t method = from; method < counts.size(); ++method) {
    log += std::lgamma(counts[method] + 1.0);
    total += counts[method];
  }
  return log - std::lgamma(static_cast<double>(total + counts.size() - from));
}

// The choices' log chance when a habit is, as often as not, kept to on every task it could be (a
// systematic error, in Cox's words, is the same wrong step in most of the tasks that call for it), and
// otherwise used on a share of them: the right method (counts[0]) then never chosen where a habit
// differs from it.
double LogShares(const std::vector<int>& counts) {
  const double mixed = LogUniformShares(counts, 0);
  if (counts.size() < 2) return mixed;
  if (counts[0] > 0) return std::log(0.5) + mixed;
  const double kept = LogUniformShares(counts, 1);
  const double most = std::max(mixed, kept);
  return most + std::log(0.5 * std::exp(mixed - most) + 0.5 * std::exp(kept - most));
}

// What every form writes for every answer with all sums known, worked once: the habits alone and in
// pairs read it instead of working each column again.
class FormWrites {
 public:
  explicit FormWrites(const std::vector<Answer>& answers) {
    for (const Procedure& procedure : Catalogue()) {
      for (size_t form = 0; form < procedure.forms.size(); ++form) {
        std::vector<int32_t>& writes =
            forms_.emplace_back(Method{&procedure, form}, std::vector<int32_t>{}).second;
        writes.reserve(answers.size());
        for (const Answer& answer : answers)
          writes.push_back(Writes(procedure, form, answer.first, answer.second));
      }
    }
  }
  const std::vector<int32_t>& Of(const Method& method) const {
    return std::find_if(forms_.begin(), forms_.end(),
                        [&method](const auto& form) { return form.first == method; })
        ->second;
  }

 private:
  std::vector<std::pair<Method, std::vector<int32_t>>> forms_;
};

// What each answer's candidate methods mean to write, worked once per method and answer.
class Intended {
 public:
  Intended(const Candidate& candidate, const std::vector<Answer>& answers, const FormWrites& forms)
      : methods_(candidate.Methods()), writes_(methods_ * answers.size()) {
    for (size_t method = 0; method < methods_; ++method) {
      // Without sums not yet known the right method writes the right sum, and a form what it always
      // does.
      const std::vector<int32_t>* known =
          candidate.with_facts || method == 0 ? nullptr : &forms.Of(candidate.MethodAt(method));
      for (size_t index = 0; index < answers.size(); ++index) {
        const Answer& answer = answers[index];
        writes_[index * methods_ + method] = candidate.with_facts
                                                 ? candidate.Writes(method, answer.first, answer.second)
                                             : known == nullptr ? answer.right
                                                                : (*known)[index];
      }
    }
  }
  int32_t At(size_t index, size_t method) const { return writes_[index * methods_ + method]; }
  bool Informative(size_t index) const {
    for (size_t method = 1; method < methods_; ++method) {
      if (At(index, method) != At(index, 0)) return true;
    }
    return false;
  }

 private:
  size_t methods_;
  std::vector<int32_t> writes_;
};

// Slip shapes of each answer by the answer meant: many candidates mean the same one for a task (the
// right sum where their habit does not go wrong), and telling a slip's shape is much of scoring.
class SlipShapes {
 public:
  explicit SlipShapes(const std::vector<Answer>& answers) : answers_(answers), known_(answers.size()) {}
  double Of(size_t index, int32_t intended) {
    for (const auto& [meant, shape] : known_[index]) {
      if (meant == intended) return shape;
    }
    return known_[index].emplace_back(intended, LogSlipShape(answers_[index].shown, intended)).second;
  }

 private:
  const std::vector<Answer>& answers_;
  std::vector<std::vector<std::pair<int32_t, double>>> known_;
};

// The method that wrote the answer: of those that write it, the one used most on tasks that only it
// explains; else the one a slip is likeliest from. The log slip shape in `shape` when it is a slip.
size_t MethodOf(const Intended& intended, size_t index, const Answer& answer, size_t methods,
                const std::vector<int>& only_it, SlipShapes& shapes, double& shape, bool& slip) {
  size_t chosen = methods;
  for (size_t method = 0; method < methods; ++method) {
    if (intended.At(index, method) == answer.shown &&
        (chosen == methods || only_it[method] > only_it[chosen]))
      chosen = method;
  }
  slip = chosen == methods;
  if (!slip) return chosen;
  shape = -1e300;
  for (size_t method = 0; method < methods; ++method) {
    const double method_shape = shapes.Of(index, intended.At(index, method));
    if (method_shape > shape) {
      shape = method_shape;
      chosen = method;
    }
  }
  return chosen;
}

// What a candidate is scored with besides itself: the answers, what the forms write for them, the
// slip shapes found so far and the slip rate's prior.
struct Scoring {
  const std::vector<Answer>& answers;
  const FormWrites& forms;
  SlipShapes& shapes;
  const SlipRate& rate;
  double habit_penalty;
};

void Score(Candidate& candidate, Scoring& scoring) {
  const std::vector<Answer>& answers = scoring.answers;
  const FormWrites& forms = scoring.forms;
  const Intended intended(candidate, answers, forms);
  const size_t methods = candidate.Methods();
  std::vector<int> only_it(methods, 0);
  for (size_t index = 0; index < answers.size(); ++index) {
    int writers = 0;
    size_t writer = 0;
    for (size_t method = 0; method < methods; ++method) {
      if (intended.At(index, method) == answers[index].shown) {
        ++writers;
        writer = method;
      }
    }
    if (writers == 1) ++only_it[writer];
  }
  std::vector<int> used(methods, 0);
  double shapes = 0;
  candidate.slips = 0;
  candidate.method_of.assign(answers.size(), 0);
  for (size_t index = 0; index < answers.size(); ++index) {
    double shape = 0;
    bool slip = false;
    const size_t method =
        MethodOf(intended, index, answers[index], methods, only_it, scoring.shapes, shape, slip);
    candidate.method_of[index] = static_cast<uint8_t>(method);
    if (slip) {
      ++candidate.slips;
      shapes += shape;
    }
    // A slip does not tell which method the child meant: only answers some method writes count.
    if (!slip && intended.Informative(index)) ++used[method];
  }
  candidate.log_likelihood += shapes + scoring.rate.LogChanceOf(candidate.slips) + LogShares(used) -
                              scoring.habit_penalty * static_cast<double>(candidate.habits.size());
}

// The best form of each of the likeliest procedures with a habit alone.
std::vector<Method> LikeliestHabits(const std::vector<Candidate>& singles, size_t count) {
  std::vector<const Candidate*> order;
  for (const Candidate& candidate : singles) {
    if (candidate.habits.size() == 1) order.push_back(&candidate);
  }
  std::stable_sort(order.begin(), order.end(), [](const Candidate* a, const Candidate* b) {
    return a->log_likelihood > b->log_likelihood;
  });
  std::vector<Method> habits;
  for (const Candidate* candidate : order) {
    const Method habit = candidate->habits.front();
    const bool seen = std::any_of(habits.begin(), habits.end(), [&](const Method& other) {
      return other.procedure == habit.procedure;
    });
    if (!seen) habits.push_back(habit);
    if (habits.size() == count) break;
  }
  return habits;
}

// `base` with the facts its answers show, when they show any.
void AddWithFacts(const Candidate& base, const std::vector<Answer>& answers, double fact_penalty,
                  const Parameters& parameters, std::vector<Candidate>& candidates) {
  Candidate with = base;
  const auto writes = [&base, &answers](size_t index, const FactTable& facts) {
    return base.MethodAt(base.method_of[index])
        .Writes(answers[index].first, answers[index].second, facts);
  };
  with.facts = FitFacts(answers, writes, parameters);
  const auto fitted = with.facts.Entries().size();
  if (fitted == 0) return;
  with.with_facts = true;
  with.log_likelihood = -fact_penalty * static_cast<double>(fitted);
  candidates.push_back(std::move(with));
}

}  // namespace

int32_t Method::Writes(int32_t first, int32_t second, const FactTable& facts) const {
  if (procedure == nullptr) return WritesWithFacts(facts, first, second);
  return diagnosis::Writes(*procedure, form, first, second, facts);
}

bool Candidate::Holds(const Procedure* procedure) const {
  return std::any_of(habits.begin(), habits.end(),
                     [procedure](const Method& habit) { return habit.procedure == procedure; });
}

std::vector<int32_t> Candidate::Answers(int32_t first, int32_t second) const {
  std::vector<int32_t> answers;
  for (size_t method = 0; method < Methods(); ++method) {
    const int32_t written = Writes(method, first, second);
    if (std::find(answers.begin(), answers.end(), written) == answers.end()) answers.push_back(written);
  }
  return answers;
}

bool Candidate::WritesWrong(const Answer& answer) const {
  if (!answer.wrong()) return false;
  const std::vector<int32_t> meant = Answers(answer.first, answer.second);
  return std::find(meant.begin(), meant.end(), answer.shown) != meant.end();
}

bool Candidate::WritesSomeWrong(const std::vector<Answer>& answers) const {
  return std::any_of(answers.begin(), answers.end(),
                     [this](const Answer& answer) { return WritesWrong(answer); });
}

bool Candidate::SameCause(const Candidate& other) const {
  if (with_facts != other.with_facts || habits.size() != other.habits.size()) return false;
  return std::all_of(habits.begin(), habits.end(),
                     [&other](const Method& habit) { return other.Holds(habit.procedure); });
}

bool FarLikelier(double a, double b, const Parameters& parameters) {
  return a - b >= std::log(parameters.odds_at_least);
}

std::vector<Candidate> WeighCandidates(const std::vector<Answer>& answers,
                                       const Parameters& parameters) {
  const SlipRate rate(static_cast<int>(answers.size()));
  const FormWrites forms(answers);
  SlipShapes shapes(answers);
  Scoring scoring{answers, forms, shapes, rate, std::log(static_cast<double>(Catalogue().size()))};
  std::vector<Candidate> candidates;
  candidates.push_back({});
  for (const Procedure& procedure : Catalogue()) {
    for (size_t form = 0; form < procedure.forms.size(); ++form)
      candidates.push_back({{{&procedure, form}}, {}, false, 0, 0, {}});
  }
  for (Candidate& candidate : candidates) Score(candidate, scoring);
  const size_t singles = candidates.size();
  const std::vector<Method> likeliest =
      LikeliestHabits(candidates, static_cast<size_t>(parameters.paired_habits));
  for (size_t a = 0; a < likeliest.size(); ++a) {
    for (size_t b = a + 1; b < likeliest.size(); ++b)
      candidates.push_back({{likeliest[a], likeliest[b]}, {}, false, 0, 0, {}});
  }
  for (size_t index = singles; index < candidates.size(); ++index) Score(candidates[index], scoring);
  // Facts beside the right method, the likeliest habit and the likeliest two: a second habit that
  // writes a few of the sums' answers must not hide the sums from the habit alone.
  const auto likeliest_of = [](auto begin, auto end) {
    return *std::max_element(begin, end, [](const Candidate& a, const Candidate& b) {
      return a.log_likelihood < b.log_likelihood;
    });
  };
  const Candidate best_single = likeliest_of(candidates.begin() + 1, candidates.begin() + singles);
  const std::optional<Candidate> best_pair =
      candidates.size() > singles
          ? std::optional(likeliest_of(candidates.begin() + singles, candidates.end()))
          : std::nullopt;
  const size_t before_facts = candidates.size();
  AddWithFacts(candidates.front(), answers, FactPenalty(), parameters, candidates);
  AddWithFacts(best_single, answers, FactPenalty(), parameters, candidates);
  if (best_pair) AddWithFacts(*best_pair, answers, FactPenalty(), parameters, candidates);
  for (size_t index = before_facts; index < candidates.size(); ++index)
    Score(candidates[index], scoring);
  return candidates;
}

}  // namespace diagnosis
