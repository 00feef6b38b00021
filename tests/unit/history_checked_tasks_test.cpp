// The checked tasks answer whatever order the tasks are asked in: ascending as a pupil's tasks mostly
// come, backwards, with repeats, and for ids below, between and beyond those checked; a task with
// more checks than a lesson writes, and ids another hand wrote, change no answer.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <vector>

#include "history/CheckedTasks.h"
#include "history/Database.h"

namespace {

struct AskedCase {
  const char* name;
  std::vector<int64_t> asked;
};

class CheckedTasksTest : public testing::TestWithParam<AskedCase> {};

// Checks of tasks 2, 3 (three times, then 1500 more, beyond what a lesson writes), 5, 9 and 40: runs
// of repeats and gaps of every size; and task ids no task has (text, half a task), which are no
// check of tasks 7, 12 or 0.
TEST_P(CheckedTasksTest, AnswersEachTaskAsTheChecksTableDoes) {
  history::Database database(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute(
      "CREATE TABLE checks(id INTEGER PRIMARY KEY, task_id INTEGER NOT NULL, at INTEGER NOT NULL, "
      "boxes TEXT NOT NULL, is_right INTEGER NOT NULL, kinds TEXT);"
      "CREATE INDEX checks_by_task ON checks(task_id);"
      "INSERT INTO checks(task_id, at, boxes, is_right) VALUES (40, 1, '___12', 1), (3, 1, '___12', 0), "
      "(2, 1, '___12', 1), (3, 2, '___12', 0), (9, 1, '___12', 1), (5, 1, '___12', 1), "
      "(3, 3, '___12', 1), ('12abc', 1, '___12', 1), ('abc', 1, '___12', 1), (7.5, 1, '___12', 1);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
      "INSERT INTO checks(task_id, at, boxes, is_right) SELECT 3, i, '___12', 0 FROM n;");
  history::CheckedTasks checked(database);
  for (const int64_t id : GetParam().asked) {
    history::Statement count(database, "SELECT count(*) FROM checks WHERE task_id = ?1");
    count.Bind(1, id).Step();
    EXPECT_EQ(checked.Has(id), count.Int(0) > 0) << "task " << id;
  }
}

const AskedCase kCases[] = {
    {"Ascending", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 39, 40, 41}},
    {"Descending", {41, 40, 39, 10, 9, 8, 5, 4, 3, 2, 1, 0}},
    {"Repeated", {3, 3, 2, 2, 40, 40, 9, 9}},
    {"Scattered", {9, -1, 40, 2, 1000, 5, 3, 6, 12, 7}},
    {"FarBeyondFirst", {1000, 2}},
};

INSTANTIATE_TEST_SUITE_P(Orders, CheckedTasksTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AskedCase>& info) { return info.param.name; });

}  // namespace
