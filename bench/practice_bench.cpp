// Tasks chosen from the answers, measured: how many tasks a child who writes each column's whole total
// plays before the diagnosis names it, with the switch off and on, seed by seed; then, on a history of
// ten years (history_bench make FOLDER), what the next task costs the window with the chooser against
// the ladder's draw alone, and the chooser's own work on its thread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/PracticeChooser.h"
#include "history/HistoryFile.h"
#include "history/PracticeSwitches.h"
#include "lesson/LadderDraw.h"
#include "tests/support/ChosenLesson.h"
#include "tests/support/PupilVerdict.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSeeds = 20;
constexpr int kTasksAtMost = 200;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The diagnosis must name this cause and no other: a verdict of two causes counts as not named,
// even when `key` is one of them.
bool Named(const std::vector<history::TaskRecord>& tasks, const std::string& key) {
  const std::vector<std::string> causes =
      verdict::Diagnosed(tasks, history::NowMs() + 3600 * 1000).Named();
  return causes.size() == 1 && causes.front() == key;
}

// Tasks until named, or kTasksAtMost + 1 when it never was.
int TasksUntilNamed(bool switch_on, const simulated::PupilTraits& traits, uint32_t seed) {
  // The runs with the switch off and on share this folder, so it is emptied before each one; the
  // second must not find the first one's history.
  const std::string folder = "/tmp/practice-bench-" + std::to_string(seed);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/" + history::kHistoryFileName;
  {
    // The switch is stored in the history file, and the block closes this connection before the
    // chooser is given the path.
    auto opened = history::OpenForRecording(path);
    history::SetPracticeSwitch(*opened.database, "AS", switch_on, history::NowMs());
  }
  PracticeChooser chooser(path, history::NoHistory(), seed);
  chooser.PupilChosen("AS", true);
  // Chooser and child take the same seed, so the two runs of a pair start out alike except for the
  // switch.
  simulated::SimulatedPupil child(traits, seed);
  simulated::ChosenLesson lesson;
  const std::string key(simulated::Key(traits.habit));
  while (std::ssize(lesson.tasks) < kTasksAtMost) {
    // One task at a time, so the verdict is asked after each and the count is exact.
    simulated::PlayWithChooser(chooser, child, 1, lesson);
    if (Named(lesson.tasks, key)) break;
  }
  std::filesystem::remove_all(folder);
  // Asked again because the loop also ends at the limit: a cause named on task 200 gives 200, one
  // never named gives 201, which sorts behind every real count.
  return Named(lesson.tasks, key) ? static_cast<int>(lesson.tasks.size()) : kTasksAtMost + 1;
}

void SideBySide(simulated::Habit habit, double slips) {
  simulated::PupilTraits traits;
  traits.habit = habit;
  // With 0 the traits keep their own default slips; otherwise off-by-one is the only kind.
  if (slips > 0) traits.slips = {{simulated::SlipKind::kOffByOne, slips}};
  std::printf("%s, %.0f %% slips: tasks until named, switch off / on, seed by seed\n",
              std::string(simulated::Key(habit)).c_str(), slips * 100);
  std::vector<int> off;
  std::vector<int> on;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    off.push_back(TasksUntilNamed(false, traits, seed));
    on.push_back(TasksUntilNamed(true, traits, seed));
    std::printf("  seed %2u: %3d / %3d\n", seed, off.back(), on.back());
  }
  // Sorted only after the pairs are printed, since sorting breaks the match between seeds.
  std::sort(off.begin(), off.end());
  std::sort(on.begin(), on.end());
  // Index 10 of 20 is the upper of the two middle values. A worst of 201 means that at least one
  // seed was never named.
  std::printf("  median %d / %d, worst %d / %d\n", off[kSeeds / 2], on[kSeeds / 2], off.back(),
              on.back());
}

// The window's part of a continue click that the chooser changes: asking for the task, and the draw.
void NextTaskCost(const std::string& folder) {
  const std::string path = folder + "/" + history::kHistoryFileName;
  {
    auto opened = history::OpenForRecording(path);
    // This writes to the history in the folder given: the switch stays on there after the bench.
    history::SetPracticeSwitch(*opened.database, "AS", true, history::NowMs());
  }
  std::mt19937 random(1);
  // Gives a number from 0 to `range - 1`, the form of draw DrawTask asks for.
  auto next = [&random](int range) { return std::uniform_int_distribution<int>(0, range - 1)(random); };
  std::vector<double> ladder_ms;
  for (int i = 0; i < 1000; ++i) {
    const auto start = Clock::now();
    std::optional<ChosenTask> none = LadderOnly().NextTask("AS", 3);
    const auto task = ladder::DrawTask(3, next);
    ladder_ms.push_back(MsSince(start));
    // Uses both results, outside the timed part, so the compiler cannot drop the work being
    // measured.
    if (none || task.first < 0) std::printf("?");
  }

  PracticeChooser chooser(path, history::NoHistory(), 1);
  auto start = Clock::now();
  chooser.PupilChosen("AS", true);
  // PupilChosen hands the work to the chooser's thread; only waiting for it brings the reading and
  // the first choice into the measured time.
  chooser.WaitUntilIdle();
  const double chosen_ms = MsSince(start);
  simulated::PupilTraits traits;
  traits.habit = simulated::Habit::kColumnSumsWritten;
  simulated::SimulatedPupil child(traits, 1);
  std::vector<double> ask_ms;
  std::vector<double> prepare_ms;
  // Stays at 3 throughout, the score of the ladder's draws above, so that both sides draw alike.
  int32_t score = 3;
  for (int i = 0; i < 40; ++i) {
    start = Clock::now();
    std::optional<ChosenTask> task = chooser.NextTask("AS", score);
    // When nothing was chosen the ladder draws instead, and that draw is part of the time, as the
    // window would pay for both.
    if (!task) {
      const auto [first, second] = ladder::DrawTask(score, next);
      task = ChosenTask{first, second, history::TaskReason::kDrawn};
    }
    ask_ms.push_back(MsSince(start));
    chooser.TaskShown(task->first, task->second, score, task->reason);
    // The child's answer is worked out between the two timed stretches and counts in neither.
    const history::TaskRecord record = child.Answer(task->first, task->second, score, history::NowMs());
    for (const history::CheckRecord& check : record.checks) chooser.Checked(check.boxes, check.right);
    start = Clock::now();
    chooser.TaskSolved(record.checks.size() == 1);
    // Waiting here puts the choice into `prepare_ms` and has it finished before the next turn
    // asks.
    chooser.WaitUntilIdle();
    prepare_ms.push_back(MsSince(start));
  }
  // Needs at least one value; the loops above give 1000 and 40.
  auto worst = [](const std::vector<double>& ms) { return *std::max_element(ms.begin(), ms.end()); };
  std::printf(
      "ten-year history: next task in the window, ladder alone %.4f ms, with the chooser %.4f ms "
      "(worst of %zu and %zu)\n",
      worst(ladder_ms), worst(ask_ms), ladder_ms.size(), ask_ms.size());
  std::printf(
      "  on the chooser's thread: the pupil's history read and first choice %.1f ms; each next "
      "choice after a solved task, worst %.1f ms (the smiley's fall lasts about 3000 ms)\n",
      chosen_ms, worst(prepare_ms));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: practice_bench [FOLDER with a history from history_bench make]\n");
    return 2;
  }
  // Each call plays 20 seeds twice, 40 lessons of up to 200 tasks; the second adds slips in 10 %.
  SideBySide(simulated::Habit::kColumnSumsWritten, 0);
  SideBySide(simulated::Habit::kColumnSumsWritten, 0.1);
  if (argc == 2) NextTaskCost(argv[1]);
  return 0;
}
