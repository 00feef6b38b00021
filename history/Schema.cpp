// The steps from each schema version to the next; a new version appends a step and never edits one.
//
// Times are milliseconds since 1970-01-01 UTC; an outcome is a number of Outcome.h, NULL while the task
// is open. The sum as the boxes showed it and the kinds of its
// columns are kept as text of five characters, ten-thousands first (see MistakeKind.h); the kinds are
// for other readers of the file, the program judges the boxes afresh whenever it reads them.
#include "history/Schema.h"

#include <array>
#include <string>

namespace history {
namespace {

constexpr const char* kToVersion1 = R"sql(
CREATE TABLE runs(
  id INTEGER PRIMARY KEY,
  started_at INTEGER NOT NULL,
  ended_at INTEGER,
  version TEXT NOT NULL,
  pupil TEXT,
  score_file_read INTEGER
);
CREATE TABLE tasks(
  id INTEGER PRIMARY KEY,
  run_id INTEGER NOT NULL REFERENCES runs(id),
  pupil TEXT NOT NULL,
  shown_at INTEGER NOT NULL,
  addend1 INTEGER NOT NULL,
  addend2 INTEGER NOT NULL,
  score INTEGER NOT NULL,
  ended_at INTEGER,
  outcome INTEGER CHECK (outcome BETWEEN 0 AND 3),
  point_given INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tasks_by_pupil ON tasks(pupil, shown_at, outcome);
CREATE TABLE checks(
  id INTEGER PRIMARY KEY,
  task_id INTEGER NOT NULL REFERENCES tasks(id),
  at INTEGER NOT NULL,
  boxes TEXT NOT NULL,
  is_right INTEGER NOT NULL,
  kinds TEXT
);
CREATE INDEX checks_by_task ON checks(task_id);
CREATE TABLE helps(
  id INTEGER PRIMARY KEY,
  task_id INTEGER NOT NULL REFERENCES tasks(id),
  at INTEGER NOT NULL
);
CREATE INDEX helps_by_task ON helps(task_id);
)sql";

// A run that ended with the pupil's score not in its file: the score, and the error of the save as the
// program has it (its code, the errno value behind it or 0, and the message).
constexpr const char* kToVersion2 = R"sql(
CREATE TABLE unsaved_scores(
  id INTEGER PRIMARY KEY,
  run_id INTEGER NOT NULL REFERENCES runs(id),
  at INTEGER NOT NULL,
  score INTEGER NOT NULL,
  error_code INTEGER NOT NULL,
  system_error INTEGER NOT NULL,
  reason TEXT NOT NULL
);
)sql";

// Why each task came (a number of TaskReason.h; the tasks before this version were all drawn), and
// each pupil's switch for tasks chosen from the answers: a pupil without a row has it off.
constexpr const char* kToVersion3 = R"sql(
ALTER TABLE tasks ADD COLUMN reason INTEGER NOT NULL DEFAULT 0 CHECK (reason BETWEEN 0 AND 3);
CREATE TABLE practice_switches(
  pupil TEXT PRIMARY KEY,
  is_on INTEGER NOT NULL CHECK (is_on IN (0, 1)),
  changed_at INTEGER NOT NULL
);
)sql";

// Step i takes version i to version i + 1.
constexpr std::array<const char*, kSchemaVersion> kSteps = {kToVersion1, kToVersion2, kToVersion3};

// Probe i names every column that step i made; a probe prepared without an error finds them all.
constexpr std::array<const char*, kSchemaVersion> kProbes = {
    "SELECT r.id, r.started_at, r.ended_at, r.version, r.pupil, r.score_file_read, "
    "t.id, t.run_id, t.pupil, t.shown_at, t.addend1, t.addend2, t.score, t.ended_at, "
    "t.outcome, t.point_given, c.id, c.task_id, c.at, c.boxes, c.is_right, c.kinds, "
    "h.id, h.task_id, h.at FROM runs r, tasks t, checks c, helps h LIMIT 0",
    "SELECT id, run_id, at, score, error_code, system_error, reason FROM unsaved_scores LIMIT 0",
    "SELECT t.reason, p.pupil, p.is_on, p.changed_at FROM tasks t, practice_switches p LIMIT 0"};

}  // namespace

bool HasOurTables(Database& database, int64_t version) {
  try {
    for (int64_t step = 0; step < version && step < kSchemaVersion; ++step) {
      Statement probe(database, kProbes[step]);
    }
    return true;
  } catch (const DatabaseError& error) {
    if (error.MeansDamaged()) throw;
    return false;
  }
}

void UpgradeSchema(Database& database, int64_t from) {
  for (int64_t version = from; version < kSchemaVersion; ++version) database.Execute(kSteps[version]);
  // PRAGMA takes no bound parameter; the number is this program's own constant.
  const std::string set_version = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
  database.Execute(set_version.c_str());
}

}  // namespace history
