// Histories with known contents for the parent's page, written through the history's own writer at
// chosen times: none, one task, one day, a damaged file, two pupils over a year, and the cases the
// page once told wrong.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "history/HistoryFile.h"
#include "history/HistoryWriter.h"
#include "history/LocalCalendar.h"

namespace report_test {

// Every fixture is seen from this moment: Monday 15 June 2026, noon local time.
inline int64_t FixtureToday() { return history::DayFromCivil({2026, 6, 15}); }
inline int64_t FixtureNowMs() { return history::LocalMidnightMs(FixtureToday()) + 12 * 3600 * 1000; }

// Writes one pupil's runs and tasks; every task's events are seconds apart.
class FixtureWriter {
 public:
  explicit FixtureWriter(const std::string& path)
      : opened_(history::OpenForRecording(path)), writer_(*opened_.database) {}
  ~FixtureWriter() {
    if (run_open_) writer_.Write(history::RunEnded{at_ + 1000});
  }

  void StartRun(int64_t day, int hour, const std::string& pupil, bool score_file_read = true) {
    if (run_open_) writer_.Write(history::RunEnded{at_ + 1000});
    at_ = history::LocalMidnightMs(day) + int64_t{hour} * 3600 * 1000;
    writer_.Write(history::RunStarted{at_, "test"});
    writer_.Write(history::PupilChosen{Next(), pupil, score_file_read});
    run_open_ = true;
  }
  // The task, each entered sum checked in turn (five boxes, "___85") and «ПОМОЩЬ» pressed where a
  // step is kHelp, or first when `help`; solved when the last check is right, else left open for
  // the next task or the run's end. `reason`: why the task came.
  static constexpr const char* kHelp = "help";
  void Task(int32_t addend1, int32_t addend2, const std::vector<std::string>& steps, bool help = false,
            int32_t score = 12, history::TaskReason reason = history::TaskReason::kDrawn) {
    writer_.Write(history::TaskShown{Next(), addend1, addend2, score, reason});
    if (help) writer_.Write(history::HelpShown{Next()});
    bool right = false;
    for (const std::string& step : steps) {
      if (step == kHelp) {
        writer_.Write(history::HelpShown{Next()});
        help = true;
        continue;
      }
      right = step == RightBoxes(addend1 + addend2);
      writer_.Write(history::Checked{Next(20000), step, right});
    }
    if (right) writer_.Write(history::TaskSolved{Next(), !help});
  }

  // The run ends with its score not saved, for the reason an IoError gives.
  void ScoreNotSaved(int32_t score, int error_code, int system_error, const std::string& reason) {
    writer_.Write(history::ScoreNotSaved{Next(), score, error_code, system_error, reason});
  }

  // The run goes on: its end is not recorded.
  void KeepRunGoing() { run_open_ = false; }

  // Plain SQL on the file, for rows as an older program wrote them.
  void Execute(const char* sql) { opened_.database->Execute(sql); }

  static std::string RightBoxes(int32_t sum) {
    std::string digits = std::to_string(sum);
    return std::string(5 - digits.size(), '_') + digits;
  }

 private:
  int64_t Next(int64_t step = 5000) { return at_ += step; }

  history::OpenedForRecording opened_;
  history::HistoryWriter writer_;
  int64_t at_ = 0;
  bool run_open_ = false;
};

inline void NoHistory(const std::string&) {}

inline void OneTask(const std::string& path) {
  FixtureWriter writer(path);
  writer.StartRun(FixtureToday(), 9, "AS");
  writer.Task(47, 38, {"___85"});
}

// Six tasks in the morning: every outcome, a forgotten carry, an empty box, a task left.
inline void OneDay(const std::string& path) {
  FixtureWriter writer(path);
  writer.StartRun(FixtureToday(), 9, "AS");
  writer.Task(47, 38, {"___85"});
  writer.Task(47, 38, {"___75", "___85"});
  writer.Task(56, 27, {"___8_", "___83"});
  writer.Task(12, 13, {"___25"}, true);
  writer.Task(34, 21, {"___55"});
  writer.Task(68, 14, {"___72"});
}

inline void Damaged(const std::string& path) {
  std::ofstream(path, std::ios::binary) << "These bytes are no database at all, just a damaged file.";
}

// A damaged history that the next run set aside before it recorded one task in a new one.
inline void SetAsideThenOneTask(const std::string& path) {
  Damaged(path);
  OneTask(path);
}

// Over 400 days up to today: the girl on every second day (one task right at once, one with a
// forgotten carry into the tens, then right); the boy on every third day (a carry where none into
// the tens, then right), his score file unread in his first run.
inline void TwoPupilsOverAYear(const std::string& path) {
  FixtureWriter writer(path);
  const int64_t today = FixtureToday();
  for (int64_t back = 399; back >= 0; --back) {
    if (back % 2 == 0) {
      writer.StartRun(today - back, 10, "AS");
      writer.Task(12, 13, {"___25"});
      writer.Task(47, 38, {"___75", "___85"});
    }
    if (back % 3 == 0) {
      writer.StartRun(today - back, 11, "ES", back != 399);
      writer.Task(23, 14, {"___47", "___37"});
    }
  }
}

// Ten years up to today, a task a day for the girl, right at once but on every fifth day, when the
// carry into the tens is forgotten first: a long history whose recent weeks hold a forgotten carry.
inline void TenYears(const std::string& path) {
  FixtureWriter writer(path);
  for (int64_t back = 10 * 365 - 1; back >= 0; --back) {
    writer.StartRun(FixtureToday() - back, 17, "AS");
    if (back % 5 == 0) {
      writer.Task(47, 38, {"___75", "___85"});
    } else {
      writer.Task(56, 27, {"___83"});
    }
  }
}

// Rows labelled by an older rule: an empty answer stored as a forgotten carry into the hundreds, one
// too many in the units stored as a carry where none came. The page judges the boxes afresh.
inline void OldLabels(const std::string& path) {
  FixtureWriter writer(path);
  writer.StartRun(FixtureToday(), 9, "AS");
  writer.Task(55, 86, {"_____", "__141"});
  writer.Task(41, 32, {"___74", "___73"});
  writer.Execute("UPDATE checks SET kinds = 'RRCEE' WHERE boxes = '_____'");
  writer.Execute("UPDATE checks SET kinds = 'RRRRN' WHERE boxes = '___74'");
}

// Three wrong answers with four forgotten carries between them (157 + 68 forgets two at once).
inline void TwoCarriesInOneAnswer(const std::string& path) {
  FixtureWriter writer(path);
  writer.StartRun(FixtureToday(), 9, "ES");
  writer.Task(157, 68, {"__115", "__225"});
  writer.Task(47, 38, {"___75", "___85"});
  writer.Task(47, 38, {"___75", "___85"});
}

// Ten tasks a day all of last week and from Monday to Wednesday of this one, seen on Thursday
// before practice: 30 so far against 40 on the same days of last week (70 in the whole week).
inline constexpr int kThursday = 3;
inline void TenADayUpToThursday(const std::string& path) {
  FixtureWriter writer(path);
  for (int64_t day = FixtureToday() - 7; day < FixtureToday() + kThursday; ++day) {
    writer.StartRun(day, 17, "AS");
    for (int task = 0; task < 10; ++task) writer.Task(12, 13, {"___25"});
  }
}

// The one day's tasks, every time in the history three days ahead of the clock.
inline void OneDayThreeDaysAhead(const std::string& path) {
  OneDay(path);
  FixtureWriter writer(path);
  writer.Execute(
      "UPDATE tasks SET shown_at = shown_at + 259200000, ended_at = ended_at + 259200000;"
      "UPDATE checks SET at = at + 259200000; UPDATE helps SET at = at + 259200000;"
      "UPDATE runs SET started_at = started_at + 259200000, ended_at = ended_at + 259200000");
}

// Twelve tasks: seven right at once, four after a mistake, and one left before any check.
inline void OneTaskNeverChecked(const std::string& path) {
  FixtureWriter writer(path);
  writer.StartRun(FixtureToday(), 9, "AS");
  for (int task = 0; task < 7; ++task) writer.Task(12, 13, {"___25"});
  writer.Task(56, 27, {});
  for (int task = 0; task < 4; ++task) writer.Task(47, 38, {"___75", "___85"});
}

// The chest reached 11 with the last task, drawn at 10.
inline void ElevenPoints(const std::string& path) {
  FixtureWriter writer(path);
  writer.StartRun(FixtureToday(), 9, "AS");
  writer.Task(12, 13, {"___25"}, false, 9);
  writer.Task(47, 38, {"___85"}, false, 10);
}

// A run still going at the page's noon: two tasks solved since 11:00, a third on the screen.
inline void RunStillGoing(const std::string& path) {
  FixtureWriter writer(path);
  writer.StartRun(FixtureToday(), 11, "AS");
  writer.Task(12, 13, {"___25"}, false, 5);
  writer.Task(47, 38, {"___75", "___85"}, false, 6);
  writer.Task(56, 27, {}, false, 7);
  writer.KeepRunGoing();
}

// Four-digit sums and answers of several kinds, four times over: what a phone's narrow screen must
// hold on one line each.
inline void WideSums(const std::string& path) {
  FixtureWriter writer(path);
  writer.StartRun(FixtureToday(), 9, "AS");
  for (int round = 0; round < 4; ++round) {
    writer.Task(446, 557, {"__903", "_1003"});
    writer.Task(76, 74, {"__140", "__150"});
    writer.Task(86, 77, {"_1513", "__163"});
    writer.Task(76, 25, {"___91", "__101"});
    writer.Task(305, 698, {"_1003"});
  }
}

// The year's history, then today a stuck child: eleven checks of one task, and more such tasks; and
// eight more runs of the boy whose score file could not be read.
inline void StuckChild(const std::string& path) {
  TwoPupilsOverAYear(path);
  FixtureWriter writer(path);
  for (int hour = 0; hour < 8; ++hour) writer.StartRun(FixtureToday(), hour, "ES", false);
  writer.StartRun(FixtureToday(), 8, "AS");
  for (int task = 0; task < 6; ++task) {
    std::vector<std::string> checks(10, "__1_5");
    checks.push_back("___85");
    writer.Task(47, 38, checks);
  }
}

}  // namespace report_test
