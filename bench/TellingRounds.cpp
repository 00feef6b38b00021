// Each pupil plays a few ladder tasks, is diagnosed, answers the telling tasks it was set, and is
// diagnosed again; or plays on task by task until its cause is named.
#include "bench/TellingRounds.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/PupilRow.h"

namespace bench {
namespace {

using simulated::Habit;
using simulated::SimulatedPupil;

// Measures what the telling tasks achieve, in two tables fed by one seed generator. For the first,
// a pupil plays its opening tasks, and one diagnosed too early answers the tasks it was set and is
// diagnosed again. For the second, a pupil plays ladder tasks until the diagnosis names what is
// expected and nothing else, once without and once with the telling tasks answered. Answers are
// appended to the pupil's one record, so each diagnosis weighs all the answers so far.
constexpr int64_t kMinuteMs = 60000;
constexpr int kMostTasks = 120;
// From this score both addends may have hundreds: the pupil does three-digit tasks.
constexpr int32_t kThreeDigitScore = 11;

struct Kind {
  std::string name;
  simulated::PupilTraits traits;
  int32_t score;
  int first_tasks;  // before the first diagnosis
  Expected expected;
};

simulated::PupilTraits Pupil(Habit habit, double share, double slips) {
  return {Habit::kRight, {}, simulated::EveryKindOfSlip(slips), {{{habit, share}}}};
}

std::vector<Kind> Kinds() {
  const Expected carry_ignored{{std::string(simulated::Key(Habit::kCarryIgnored))}, {}};
  const Habit ci = Habit::kCarryIgnored;
  return {
      {"carry-ignored on 60 %, score 2", Pupil(ci, 0.6, 0.05), 2, 8, carry_ignored},
      {"carry-ignored on 60 %, score 12", Pupil(ci, 0.6, 0.05), 12, 8, carry_ignored},
      {"column-sums-written, score 2",
       Pupil(Habit::kColumnSumsWritten, 1, 0.05),
       2,
       4,
       {{"column-sums-written"}, {}}},
      {"tens-written, score 12", Pupil(Habit::kTensWritten, 1, 0.05), 12, 4, {{"tens-written"}, {}}},
      {"counting-on, score 2", Pupil(Habit::kCountingOn, 1, 0.05), 2, 6, {{"counting-on"}, {}}},
      {"slips only 20 %, score 2", Pupil(Habit::kRight, 1, 0.2), 2, 8, {}},
  };
}

// The pupil's answers to `asked`, a minute apart after its last task.
void AnswerAsked(SimulatedPupil& child, const std::vector<AskedTask>& asked, int32_t score,
                 std::vector<history::TaskRecord>& tasks) {
  for (const AskedTask& task : asked) {
    // An empty record starts a day before the time of diagnosis; from there 120 tasks a minute
    // apart span 119 minutes, so they all lie before kNowMs.
    const int64_t at = tasks.empty() ? kNowMs - kDayMs : tasks.back().shown_at + kMinuteMs;
    tasks.push_back(child.Answer(task.first, task.second, score, at));
  }
}

// One common task is enough, wherever it stands in either list; an empty list shares nothing.
bool Shares(const std::vector<AskedTask>& one, const std::vector<AskedTask>& other) {
  return std::any_of(one.begin(), one.end(), [&other](const AskedTask& task) {
    return std::find(other.begin(), other.end(), task) != other.end();
  });
}

// `asked` and `below_rung` count tasks, summed over both rounds; the other fields count pupils,
// each at most once.
struct RoundTally {
  int too_early = 0;
  int too_early_without_tasks = 0;
  int second_rounds = 0;
  int repeating = 0;
  int same = 0;
  int asked = 0;
  int below_rung = 0;
};

void CountRung(const Kind& kind, const std::vector<AskedTask>& asked, RoundTally& tally) {
  tally.asked += static_cast<int>(asked.size());
  if (kind.score < kThreeDigitScore) return;
  tally.below_rung +=
      static_cast<int>(std::count_if(asked.begin(), asked.end(), [](const AskedTask& task) {
        // Both addends must be below 100: 45 + 37 counts as below the rung, 120 + 45 does not.
        return task.first < 100 && task.second < 100;
      }));
}

void SecondRound(const Kind& kind, uint32_t seed, RoundTally& tally) {
  SimulatedPupil child(kind.traits, seed);
  std::vector<history::TaskRecord> tasks = child.Play(kind.score, kind.first_tasks, kNowMs - kDayMs);
  const Outcome first = Classify(verdict::Diagnosed(tasks, kNowMs), kind.expected);
  // A pupil whose first diagnosis is not too early leaves the tally untouched, so the figures that
  // follow are counted among the too-early pupils alone.
  if (!first.found.too_early) return;
  ++tally.too_early;
  CountRung(kind, first.found.telling, tally);
  if (first.found.telling.empty()) {
    ++tally.too_early_without_tasks;
    return;
  }
  AnswerAsked(child, first.found.telling, kind.score, tasks);
  const Outcome second = Classify(verdict::Diagnosed(tasks, kNowMs), kind.expected);
  if (second.found.telling.empty()) return;
  ++tally.second_rounds;
  CountRung(kind, second.found.telling, tally);
  tally.repeating += Shares(second.found.telling, first.found.telling);
  // True only for the same tasks in the same order. The second list is not empty here, so a pupil
  // counted as the same is counted as repeating too.
  tally.same += second.found.telling == first.found.telling;
}

void PrintSecondRounds(std::mt19937& seed_of) {
  std::printf("%-34s %6s %9s %13s %13s %15s %9s %28s\n", "second round of telling tasks", "tasks",
              "too early", "none offered", "second round", "repeats a task", "the same",
              "two-digit on a three-digit rung");
  for (const Kind& kind : Kinds()) {
    RoundTally tally;
    for (int pupil = 0; pupil < kPupilsPerRow; ++pupil) SecondRound(kind, seed_of(), tally);
    std::printf("%-34s %6d %9d %13d %13d %15d %9d", kind.name.c_str(), kind.first_tasks, tally.too_early,
                tally.too_early_without_tasks, tally.second_rounds, tally.repeating, tally.same);
    if (kind.score >= kThreeDigitScore) std::printf(" %20d of %5d", tally.below_rung, tally.asked);
    std::printf("\n");
  }
  std::printf("%-34s goal: a second round never repeats a task of the first; tasks fit the rung\n\n",
              "");
}

// Ladder tasks one by one, diagnosed after each, until every expected cause is named; with
// `answers_telling`, the telling tasks of each diagnosis not answered before are answered next.
// Returns the tasks it took, counting the telling ones, or 0 when not named within kMostTasks.
int TasksUntilNamed(const Kind& kind, uint32_t seed, bool answers_telling) {
  SimulatedPupil child(kind.traits, seed);
  std::vector<history::TaskRecord> tasks;
  std::vector<AskedTask> answered;
  // The limit is tested only before a ladder task, so a batch of telling tasks may carry the
  // record past it. A count returned as named is still at most 120: the loop is entered with 119
  // tasks or fewer and adds one before the diagnosis.
  while (static_cast<int>(tasks.size()) < kMostTasks) {
    const auto [first, second] = child.DrawTask(kind.score);
    AnswerAsked(child, {{first, second}}, kind.score, tasks);
    const Outcome outcome = Classify(verdict::Diagnosed(tasks, kNowMs), kind.expected);
    // A wrong cause named beside the right ones keeps the pupil playing.
    if (outcome.named_right && !outcome.named_wrongly) return static_cast<int>(tasks.size());
    if (!answers_telling) continue;
    std::vector<AskedTask> fresh;
    for (const AskedTask& task : outcome.found.telling) {
      if (std::find(answered.begin(), answered.end(), task) == answered.end()) fresh.push_back(task);
    }
    // These answers are first weighed after the next ladder task, so the count returned includes
    // that task as well.
    AnswerAsked(child, fresh, kind.score, tasks);
    answered.insert(answered.end(), fresh.begin(), fresh.end());
  }
  return 0;
}

// Takes its own copy because it sorts. The index is rounded down: for the counts 4, 6, 9 and 20
// and a share of 0.5 it is 2, which gives 9. The cap keeps a share of 1 inside the list, and an
// empty list must leave first because size() - 1 would wrap round.
int Quantile(std::vector<int> counts, double share) {
  if (counts.empty()) return 0;
  std::sort(counts.begin(), counts.end());
  return counts[std::min(counts.size() - 1,
                         static_cast<size_t>(share * static_cast<double>(counts.size())))];
}

void PrintTasksUntilNamed(std::mt19937& seed_of) {
  std::printf("%-34s %-16s %9s %7s %7s %7s\n", "tasks until named", "telling tasks", "named", "median",
              "80 %", "90 %");
  for (const Kind& kind : Kinds()) {
    if (kind.expected.named.empty()) continue;
    // Must be drawn outside the loop over the two ways, or their lines would compare different
    // pupils.
    const uint32_t first_seed = seed_of();
    for (const bool answers_telling : {false, true}) {
      std::mt19937 pupil_seeds(first_seed);  // the same pupils both ways
      std::vector<int> named;
      for (int pupil = 0; pupil < kPupilsPerRow; ++pupil) {
        const int tasks = TasksUntilNamed(kind, pupil_seeds(), answers_telling);
        // A pupil never named lowers the named share but stays out of the quantiles: with 900 of
        // 1000 named, the share is 90.0 % and the median is that of the 900.
        if (tasks > 0) named.push_back(tasks);
      }
      std::printf("%-34s %-16s %8.1f%% %7d %7d %7d\n", kind.name.c_str(),
                  answers_telling ? "answered" : "not answered",
                  100.0 * static_cast<double>(named.size()) / kPupilsPerRow, Quantile(named, 0.5),
                  Quantile(named, 0.8), Quantile(named, 0.9));
    }
  }
  std::printf("%-34s (named: within %d tasks; the quantiles are of those named)\n", "", kMostTasks);
}

}  // namespace

void TellingRounds(uint32_t seeds) {
  std::mt19937 seed_of(seeds);
  // This table draws one seed for each pupil of each kind before the next table begins, so
  // swapping the two calls, or changing the number of kinds or kPupilsPerRow, gives the second
  // table other pupils.
  PrintSecondRounds(seed_of);
  PrintTasksUntilNamed(seed_of);
}

}  // namespace bench
