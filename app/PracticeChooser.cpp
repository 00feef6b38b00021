// The chooser's events, queued to its thread, and each next task worked out there from the history
// read once and the run's own tasks as they come.
#include "app/PracticeChooser.h"

#include <exception>
#include <utility>
#include <variant>

#include "app/ChoiceFromDiagnosis.h"
#include "app/NextTaskRule.h"
#include "diagnosis/Diagnosis.h"
#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "history/MistakeKind.h"
#include "history/PracticeSwitches.h"
#include "history/SteadyRead.h"
#include "report/figures/DiagnosisInput.h"
#include "report/figures/PupilFigures.h"

namespace {

// The pupil's switch and the tasks the diagnosis reads, as the history held them before `before_ms`
// (the recorder may meanwhile write this run's first task, which the chooser hears of anyway).
struct PupilStart {
  bool switch_on = false;
  std::vector<history::TaskRecord> tasks;
};

PupilStart ReadPupil(const std::string& path, const std::string& pupil, int64_t before_ms) {
  PupilStart start;
  // Read as the page reads it, so that another copy's checkpoint meanwhile does not turn the chosen
  // tasks off for the whole run.
  history::ReadSteadily(path, [&](const history::OpenedForReading& opened) {
    // Each pass of the callback starts from nothing, so tasks gathered by an earlier pass could
    // not mix with this one's.
    start = {};
    // Without a database the pupil gets the defaults: switch off, no tasks.
    if (!opened.database) return;
    history::HistoryReader reader(*opened.database);
    start.switch_on = history::PracticeSwitchOn(*opened.database, pupil);
    if (!start.switch_on) return;
    start.tasks = report::DiagnosisTasks(reader, pupil, before_ms);
    // A task shown at exactly `before_ms` goes too: with 5000, one at 4999 stays and one at 5000
    // is dropped. The run's own tasks come through TaskShown, and one kept here as well would
    // stand in the list twice.
    std::erase_if(start.tasks,
                  [before_ms](const history::TaskRecord& task) { return task.shown_at >= before_ms; });
  });
  return start;
}

}  // namespace

// `passed_on` is held by reference and called from every event method, so it must outlive the
// chooser.
PracticeChooser::PracticeChooser(std::string history_path, history::Recorder& passed_on, uint32_t seed)
    : history_path_(std::move(history_path)),
      passed_on_(passed_on),
      random_(seed),
      thread_([this] { Serve(); }) {}

// An event being worked on is finished before the join returns; those still queued are dropped.
// The history loses nothing by that, since each was passed on before it was queued.
PracticeChooser::~PracticeChooser() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void PracticeChooser::PupilChosen(std::string_view pupil, bool score_file_read) {
  passed_on_.PupilChosen(pupil, score_file_read);
  // The time taken here becomes the cut-off between tasks read from the history and tasks heard as
  // events. The name is copied because the queue outlives the caller's view.
  Push(history::PupilChosen{history::NowMs(), std::string(pupil), score_file_read});
}

void PracticeChooser::TaskShown(int32_t addend1, int32_t addend2, int32_t score,
                                history::TaskReason reason) {
  passed_on_.TaskShown(addend1, addend2, score, reason);
  Push(history::TaskShown{history::NowMs(), addend1, addend2, score, reason});
}

void PracticeChooser::Checked(std::string_view boxes, bool right) {
  passed_on_.Checked(boxes, right);
  Push(history::Checked{history::NowMs(), std::string(boxes), right});
}

void PracticeChooser::HelpShown() {
  passed_on_.HelpShown();
  Push(history::HelpShown{history::NowMs()});
}

void PracticeChooser::TaskSolved(bool point_given) {
  passed_on_.TaskSolved(point_given);
  {
    std::lock_guard lock(mutex_);
    // From here on a choice prepared earlier no longer matches, even before the worker reaches
    // this event: with 3 solves told, one prepared after 2 is refused by NextTask.
    ++solved_told_;
  }
  Push(history::TaskSolved{history::NowMs(), point_given});
}

// Never waits for a diagnosis, because the worker holds the mutex only to take an event or hand
// over a result. The score is left unnamed: the worker keeps its own in `score_`.
std::optional<ChosenTask> PracticeChooser::NextTask(std::string_view pupil, int32_t) {
  std::lock_guard lock(mutex_);
  if (!prepared_ || prepared_->pupil != pupil || prepared_->solved != solved_told_) return std::nullopt;
  const ChosenTask task = prepared_->task;
  // A choice is handed out once; asking again before the next one is prepared gives nullopt.
  prepared_.reset();
  return task;
}

void PracticeChooser::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last event has left it while its choice is still being
  // worked out.
  changed_.wait(lock, [this] { return queue_.empty() && !working_; });
}

void PracticeChooser::Push(history::Event event) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(event));
  }
  // The worker and WaitUntilIdle wait on the same condition variable, so waking just one could
  // wake the wrong one.
  changed_.notify_all();
}

void PracticeChooser::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    // Looked at before the queue, so closing does not work through what is left in it.
    if (closing_) return;
    const history::Event event = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the pop, so no waiter can see an empty queue and an idle worker
    // in between.
    working_ = true;
    // Events are taken unlocked, so the window can go on pushing and asking. Prepare also locks
    // this mutex itself, which would deadlock if it were still held here.
    lock.unlock();
    std::visit([this](const auto& e) { Take(e); }, event);
    lock.lock();
    working_ = false;
    changed_.notify_all();
  }
}

void PracticeChooser::Take(const history::PupilChosen& event) {
  pupil_ = event.pupil;
  try {
    PupilStart start = ReadPupil(history_path_, pupil_, event.at);
    switch_on_ = start.switch_on;
    given_ = std::move(start.tasks);
  } catch (const std::exception&) {
    // A history that cannot be read leaves the ladder's draws; the recorder says what is wrong with it.
    switch_on_ = false;
    given_.clear();
  }
  score_ = report::ChestAfter(given_);
  // Prepared at once, so the pupil's first task can be a chosen one too, before anything is
  // solved.
  Prepare();
}

void PracticeChooser::Take(const history::TaskShown& event) {
  score_ = event.score;
  if (!switch_on_) return;
  history::TaskRecord task;
  task.pupil = pupil_;
  task.shown_at = event.at;
  task.addend1 = event.addend1;
  task.addend2 = event.addend2;
  task.score = event.score;
  task.reason = event.reason;
  given_.push_back(std::move(task));
}

void PracticeChooser::Take(const history::Checked& event) {
  // With no task in the list there is nothing to add the check to, and back() on an empty vector
  // is undefined.
  if (!switch_on_ || given_.empty()) return;
  history::TaskRecord& task = given_.back();
  history::CheckRecord check{.at = event.at, .boxes = event.boxes, .right = event.right};
  if (!event.right) check.kinds = history::KindsOfColumns(task.addend1, task.addend2, event.boxes);
  task.checks.push_back(std::move(check));
}

void PracticeChooser::Take(const history::HelpShown& event) {
  if (switch_on_ && !given_.empty()) given_.back().helps.push_back(event.at);
}

void PracticeChooser::Take(const history::TaskSolved& event) {
  // Counted with the switch off as well: it must keep step with `solved_told_`, or later choices
  // would never match.
  ++solved_taken_;
  // Raised before Prepare, so the next task is drawn at the new score: after a point at 41, at 42.
  if (event.point_given) ++score_;
  if (switch_on_ && !given_.empty()) {
    history::TaskRecord& task = given_.back();
    task.ended_at = event.at;
    task.point_given = event.point_given;
    // Help outweighs mistakes. The solving check is in the list already, so one check means a
    // first try, while a wrong one and then the right one make two: kAfterMistake.
    task.outcome = !task.helps.empty()      ? history::Outcome::kWithHelp
                   : task.checks.size() > 1 ? history::Outcome::kAfterMistake
                                            : history::Outcome::kFirstTry;
  }
  Prepare();
}

void PracticeChooser::Prepare() {
  std::optional<ChosenTask> task;
  if (switch_on_) {
    const int64_t now_ms = history::NowMs();
    const ChoicePlan plan = PlanFrom(diagnosis::Diagnose(given_, now_ms));
    task = ChooseNextTask(plan, given_, score_, now_ms, random_);
  }
  // Locked for the hand-over alone; the diagnosis and the draws above use only the worker's own
  // fields.
  std::lock_guard lock(mutex_);
  // Cleared even when nothing was chosen, so that no older choice is left behind.
  prepared_.reset();
  // Marked with the solves taken, not those told: if another task was solved meanwhile, the
  // numbers differ and NextTask passes this choice over.
  if (task) prepared_ = Prepared{pupil_, solved_taken_, *task};
}
