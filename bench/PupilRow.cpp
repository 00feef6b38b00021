// Each row's pupils diagnosed one by one; the five shares every row shows, then the row's own.
#include "bench/PupilRow.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace bench {
namespace {

// Plays a row's pupils one after another, weighs each diagnosis with Classify and sums the
// outcomes in one tally, which becomes percentages only when the row is printed. How a pupil
// plays, whether it is eligible and what the extra measures test come from the row as functions.
// The tally's measures run parallel to the row's: RunRow must size them before the first Count,
// and Count and Print use the same index.
struct Tally {
  int eligible = 0;
  int named_right = 0;
  int named_wrongly = 0;
  int slips = 0;
  int too_early = 0;
  int gone = 0;
  std::vector<int> measures;
};

// A right naming counts only for an eligible pupil, while a wrong naming, slips, too early and
// gone count for every pupil; Print must divide each by the matching total.
void Count(const Row& row, const Outcome& outcome, bool eligible, Tally& tally) {
  tally.eligible += eligible;
  tally.named_right += eligible && outcome.named_right;
  tally.named_wrongly += outcome.named_wrongly;
  tally.slips += outcome.found.slips;
  tally.too_early += outcome.found.too_early;
  tally.gone += outcome.gone_right;
  for (size_t index = 0; index < row.measures.size(); ++index) {
    const Measure& measure = row.measures[index];
    // For a measure of the eligible, `holds` is not called for other pupils, which keeps the count
    // within the divisor Print picks for it.
    tally.measures[index] += (eligible || !measure.of_eligible) && measure.holds(outcome);
  }
}

// A row without eligible pupils prints 0.0 instead of dividing by zero; multiplying by 100.0 first
// keeps the fraction, so 1 of 8 gives 12.5.
double Percent(int count, int of) { return of == 0 ? 0.0 : 100.0 * count / of; }

void Print(const Row& row, const Tally& tally) {
  const int all = kPupilsPerRow;
  std::printf("%-50s %6d %8d ", row.name.c_str(), all, tally.eligible);
  // With no cause expected, named_right is true for every pupil, so its share would say nothing
  // and a dash takes its place.
  if (row.expected.named.empty()) {
    std::printf("%11s ", "-");
  } else {
    std::printf("%10.1f%% ", Percent(tally.named_right, tally.eligible));
  }
  std::printf("%12.1f%% %6.1f%% %8.1f%% ", Percent(tally.named_wrongly, all), Percent(tally.slips, all),
              Percent(tally.too_early, all));
  if (row.expected.gone.empty()) {
    std::printf("%6s", "-");
  } else {
    std::printf("%5.1f%%", Percent(tally.gone, all));
  }
  for (size_t index = 0; index < row.measures.size(); ++index) {
    const Measure& measure = row.measures[index];
    std::printf("  %s %.1f%%", measure.label.c_str(),
                Percent(tally.measures[index], measure.of_eligible ? tally.eligible : all));
  }
  std::printf("\n%-50s goal: %s\n", "", row.goal.c_str());
}

}  // namespace

void PrintRowHeader() {
  std::printf("%-50s %6s %8s %11s %13s %7s %9s %6s  (named right: of the eligible; the rest: of all)\n",
              "pupils (5 % slips unless said)", "pupils", "eligible", "named right", "named wrongly",
              "slips", "too early", "gone");
}

void RunRow(const Row& row, uint32_t seeds) {
  std::mt19937 seed_of(seeds);
  Tally tally;
  tally.measures.assign(row.measures.size(), 0);
  for (int pupil = 0; pupil < kPupilsPerRow; ++pupil) {
    const Played played = row.play(seed_of());
    const Outcome outcome = Classify(verdict::Diagnosed(played.tasks, kNowMs), row.expected);
    Count(row, outcome, row.eligible(played), tally);
  }
  Print(row, tally);
  // Shows a finished row at once even when the output goes to a pipe or file, where it could
  // otherwise wait in the buffer.
  std::fflush(stdout);
}

Played PlayPupil(
    const simulated::PupilTraits& traits, uint32_t seed,
    const std::function<std::vector<history::TaskRecord>(simulated::SimulatedPupil&)>& play) {
  simulated::SimulatedPupil child(traits, seed);
  Played played;
  played.tasks = play(child);
  played.truths = child.truths();
  return played;
}

int WrittenByHabit(const Played& played, simulated::Habit habit) {
  return static_cast<int>(std::count_if(played.truths.begin(), played.truths.end(),
                                        [habit](const simulated::TaskTruth& truth) {
                                          return truth.habit == habit && truth.shows && !truth.slipped;
                                        }));
}

int WrittenByFacts(const Played& played) {
  return static_cast<int>(std::count_if(
      played.truths.begin(), played.truths.end(),
      [](const simulated::TaskTruth& truth) { return truth.facts_changed && !truth.slipped; }));
}

}  // namespace bench
