// What the parent's page is made from: the answers of the history and the score file for one pupil.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/HistoryReader.h"
#include "history/PageQueries.h"
#include "storage/ScoreFileReader.h"

namespace report {

// The page looks back this far for its calendar, its bars and its mistakes.
inline constexpr int kCalendarWeeks = 5;
inline constexpr int kMistakeWindowDays = 28;
inline constexpr int kLastTasksOnPage = 20;

struct ScoreOnFile {
  storage::ScoreFileFound found = storage::ScoreFileFound::kNothing;
  int32_t points = 0;
};

// Tasks recorded later than the clock says it is now: a clock set right after it was wrong, or a
// history brought from another machine.
struct AfterTheClock {
  int64_t tasks = 0;
  int64_t latest = 0;  // the last one's time
};

struct PupilHistory {
  std::string pupil;
  int64_t now_ms = 0;  // the clock's
  AfterTheClock after_clock;
  std::vector<history::QuarterCounts> quarters;   // the whole history
  std::vector<history::TaskRecord> recent_tasks;  // from RecentFromDay(today) on, oldest first
  std::vector<history::TaskRecord> last_tasks;    // the latest kLastTasksOnPage, oldest first
  std::vector<history::RunRecord> runs;
  std::vector<history::UnsavedScoreRecord> unsaved_scores;
  std::vector<history::TaskRecord> diagnosis_tasks;  // what the diagnosis reads, oldest first
  ScoreOnFile score;
  bool practice_on = false;  // the pupil's switch for tasks chosen from the answers
};

// The first day whose tasks the page needs one by one: the calendar's and the two mistake windows'.
int64_t RecentFromDay(int64_t today);

// The day the pupil's page is seen from: today, or the day of the last task when that is later, so
// that tasks after the clock are counted where they were recorded, in every table alike.
int64_t PageDay(int64_t today, const std::vector<history::TaskRecord>& last_tasks);
// The same from the time the pupil's last task was shown.
int64_t PageDay(int64_t today, int64_t last_shown_at);

// Asks the history (in the reader's snapshot) about `pupil` as of `now_ms`; the score is read by the
// caller.
PupilHistory QueryPupil(history::HistoryReader& reader, history::Database& database,
                        const std::string& pupil, int64_t now_ms);

// The score file as the chest shows it: its number, 0 without a file, nothing when unreadable.
ScoreOnFile ReadScoreOnFile(const std::string& path);

}  // namespace report
