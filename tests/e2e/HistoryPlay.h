// The lesson the history tests play (a task right at once, one with a forgotten carry put right, one
// solved with help), what the history must then say about it, and the program's history commands.
#pragma once

#include <string>
#include <vector>

#include "history/TaskReason.h"
#include "tests/e2e/AppSession.h"
#include "tests/e2e/LessonPlayer.h"

namespace history {
class Database;
}

namespace e2e {

// What a played task must look like in the CSV (see report/HistoryCsv.cpp for the columns).
struct PlayedTask {
  Task task;
  std::string outcome;
  bool point = false;
  std::string wrong_entered;  // the sum as the boxes showed it at the wrong check, or empty
  std::string mistakes;       // the wrong check's mistakes, as the CSV names them
};

// Chooses the girl and plays until the three kinds of task have been played; a task without a carry
// that comes while only the forgotten carry is left is solved at once. Ends with the continue button
// showing after the last task.
std::vector<PlayedTask> PlayRightCarryAndHelp(AppSession& session, LessonPlayer& player);

// The points those tasks earned.
int PointsOf(const std::vector<PlayedTask>& played);

// Runs the program with `arguments` in the session's working folder, without a window; returns its
// standard output and error, and its status in `status`.
std::string RunHistoryCommand(const AppSession& session, const std::vector<std::string>& arguments,
                              ExitStatus& status);

// Why each task in the session's history came, in the order the tasks were recorded.
std::vector<history::TaskReason> RecordedReasons(const AppSession& session);

// The tasks of the history in `database` answered right at the first try, in the order recorded.
std::vector<Task> TasksRightAtOnce(history::Database& database);

// Checks that the CSV rows after the header are exactly the played tasks, one row per check.
void ExpectCsvShows(const std::string& csv, const std::vector<PlayedTask>& played);

}  // namespace e2e
