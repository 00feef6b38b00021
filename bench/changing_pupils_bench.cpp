// How the diagnosis follows pupils who change, 1,000 of each kind, written from the research and not
// from the diagnosis: a habit on part of its tasks, a habit no row describes, a habit with an unknown
// sum, two habits by day, a learner, the new rows, slips alone; then the telling tasks as an
// interview. It reports and asserts nothing: the goals are printed beside the shares.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/PupilRow.h"
#include "bench/TellingRounds.h"

namespace {

using bench::Played;
using bench::Row;
using simulated::Habit;
using simulated::HabitMix;
using simulated::SimulatedPupil;

constexpr double kSlips = 0.05;
constexpr int32_t kTwoDigits = 2;
constexpr int kEnoughWritten = 4;

std::string KeyOf(Habit habit) { return std::string(simulated::Key(habit)); }

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + " %"; }

simulated::PupilTraits Mixed(HabitMix mix, double slips = kSlips, simulated::Learning learning = {}) {
  return {Habit::kRight, {}, simulated::EveryKindOfSlip(slips), std::move(mix), learning};
}

// `tasks` ladder tasks at `score`, one a minute, ending a day before the diagnosis.
auto Tasks(int32_t score, int tasks) {
  return [score, tasks](SimulatedPupil& child) {
    return child.Play(score, tasks, bench::kNowMs - bench::kDayMs);
  };
}

// `days` days of `per_day` tasks each, the last of them yesterday.
auto Days(int days, int per_day) {
  return [days, per_day](SimulatedPupil& child) {
    return child.PlayOnDays(kTwoDigits, days, per_day, bench::kNowMs - bench::kDayMs * days);
  };
}

auto Wrote(Habit habit, int at_least = kEnoughWritten) {
  return [habit, at_least](const Played& played) {
    return bench::WrittenByHabit(played, habit) >= at_least;
  };
}

bench::Measure NamedAlone(const std::string& key) {
  return {key + " named",
          [key](const bench::Outcome& outcome) { return bench::Holds(outcome.named, key); }, true};
}

Row ShareRow(Habit habit, double share, int tasks) {
  return {KeyOf(habit) + " on " + Percent(share) + ", " + std::to_string(tasks) + " tasks",
          "named >= 90 % of the eligible (4 answers it wrote), slips <= 2 %",
          {{KeyOf(habit)}, {}},
          [=](uint32_t seed) {
            return bench::PlayPupil(Mixed({{{habit, share}}}), seed, Tasks(kTwoDigits, tasks));
          },
          Wrote(habit),
          {}};
}

Row HabitRow(Habit habit, int32_t score, int tasks, std::string goal,
             std::vector<bench::Measure> measures) {
  // The habit no row describes goes by what it does, not by the finding it should get.
  const std::string name =
      habit == Habit::kZeroWhereOverflowing ? "0 under an overflowing column" : KeyOf(habit);
  return {name + ", score " + std::to_string(score) + ", " + std::to_string(tasks) + " tasks",
          std::move(goal),
          {{KeyOf(habit)}, {}},
          [=](uint32_t seed) {
            return bench::PlayPupil(Mixed({{{habit, 1.0}}}), seed, Tasks(score, tasks));
          },
          Wrote(habit),
          std::move(measures)};
}

// 7 + 8 = 14 in every column that holds it, met until the pupil wrote it three times.
Row HabitAndFactRow(Habit habit) {
  const std::string key = KeyOf(habit);
  return {key + " and 7 + 8 -> 14",
          "both named >= 80 % of the eligible (wrote 7 + 8 -> 14 three times)",
          {{key, "7+8"}, {}},
          [=](uint32_t seed) {
            simulated::PupilTraits traits = Mixed({{{habit, 1.0}}});
            traits.unknown_facts = {{{7, 8}, 14}};
            return bench::PlayPupil(traits, seed, [](SimulatedPupil& child) {
              return child.PlayUntilMet(kTwoDigits, {{7, 8}}, 3, bench::kNowMs - bench::kDayMs);
            });
          },
          [](const Played& played) { return bench::WrittenByFacts(played) >= 3; },
          {NamedAlone(key), NamedAlone("7+8")}};
}

Row TwoHabitsRow(simulated::Turns turns, std::string name, std::string goal) {
  const HabitMix mix{{{Habit::kCarryIgnored, turns == simulated::Turns::kByDay ? 1.0 : 0.5},
                      {Habit::kColumnSumsWritten, turns == simulated::Turns::kByDay ? 1.0 : 0.5}},
                     turns};
  return {std::move(name),
          std::move(goal),
          {{KeyOf(Habit::kCarryIgnored), KeyOf(Habit::kColumnSumsWritten)}, {}},
          [=](uint32_t seed) { return bench::PlayPupil(Mixed(mix), seed, Days(6, 20)); },
          [](const Played& played) {
            return Wrote(Habit::kCarryIgnored)(played) && Wrote(Habit::kColumnSumsWritten)(played);
          },
          {NamedAlone(KeyOf(Habit::kCarryIgnored)), NamedAlone(KeyOf(Habit::kColumnSumsWritten))}};
}

// Ten days of ten tasks: the habit on the first 60, then `kept` of it on the last 40.
Row LearnerRow(double kept) {
  const std::string key = KeyOf(Habit::kCarryIgnored);
  const bool learnt = kept == 0.0;
  return {
      learnt ? key + " 60 tasks, then 40 right" : key + " 60 tasks, then " + Percent(kept) + " of 40",
      learnt ? "gone >= 90 %, no longer named >= 95 %" : "fading: named, with both shares",
      learnt ? bench::Expected{{}, {key}} : bench::Expected{{key}, {}},
      [=](uint32_t seed) {
        return bench::PlayPupil(Mixed({{{Habit::kCarryIgnored, 1.0}}}, kSlips, {60, kept}), seed,
                                Days(10, 10));
      },
      Wrote(Habit::kCarryIgnored),
      {{"no longer named",
        [key](const bench::Outcome& outcome) { return !bench::Holds(outcome.named, key); }, false},
       {"said gone",
        [key](const bench::Outcome& outcome) { return bench::Holds(outcome.found.gone, key); }, false}}};
}

Row SlipsOnlyRow(double rate, int32_t score) {
  return {"slips only, " + Percent(rate) + ", score " + std::to_string(score) + ", 60 tasks",
          "a cause <= 5 %",
          {},
          [=](uint32_t seed) { return bench::PlayPupil(Mixed({}, rate), seed, Tasks(score, 60)); },
          [](const Played&) { return true; },
          {{"a cause", [](const bench::Outcome& outcome) { return !outcome.named.empty(); }, false}}};
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Habit habit : {Habit::kCarryIgnored, Habit::kColumnSumsWritten, Habit::kTensWritten}) {
    for (const double share : {0.6, 0.7}) {
      for (const int tasks : {30, 60}) rows.push_back(ShareRow(habit, share, tasks));
    }
  }
  const bench::Measure catalogued{
      "a catalogue row", [](const bench::Outcome& outcome) { return !outcome.found.habits.empty(); },
      false};
  for (const int tasks : {30, 60}) {
    rows.push_back(HabitRow(Habit::kZeroWhereOverflowing, kTwoDigits, tasks,
                            "where-carry >= 90 %, a catalogue row <= 5 %", {catalogued}));
  }
  rows.push_back(HabitAndFactRow(Habit::kCarryIgnored));
  rows.push_back(HabitAndFactRow(Habit::kColumnSumsWritten));
  rows.push_back(TwoHabitsRow(simulated::Turns::kByDay,
                              "carry-ignored, column-sums-written by day, 6 x 20",
                              "both named >= 70 % of the eligible (4 answers each)"));
  rows.push_back(TwoHabitsRow(simulated::Turns::kEveryTask,
                              "carry-ignored, column-sums-written mixed, 6 x 20", "both named"));
  rows.push_back(LearnerRow(0.0));
  rows.push_back(LearnerRow(0.3));
  const bench::Measure few_facts{
      "<= 2 sums", [](const bench::Outcome& outcome) { return outcome.found.facts.size() <= 2; }, false};
  for (const int tasks : {30, 60}) {
    rows.push_back(HabitRow(Habit::kCountingOn, kTwoDigits, tasks,
                            "named >= 80 %, no more than two unknown sums >= 95 %", {few_facts}));
  }
  rows.push_back(HabitRow(Habit::kColumnDifference, kTwoDigits, 30, "named", {}));
  rows.push_back(HabitRow(Habit::kSharedOnly, 6, 30, "named", {}));
  rows.push_back(HabitRow(Habit::kOperandReversed, kTwoDigits, 30, "named", {}));
  for (const double rate : {0.08, 0.2}) {
    for (const int32_t score : {kTwoDigits, 12}) rows.push_back(SlipsOnlyRow(rate, score));
  }
  return rows;
}

}  // namespace

int main() {
  bench::PrintRowHeader();
  // New seeds for every row, apart from those the tests and the older bench use.
  uint32_t seeds = 41'000;
  for (const Row& row : Rows()) bench::RunRow(row, ++seeds);
  std::printf("\n");
  bench::TellingRounds(seeds + 100);
  return 0;
}
