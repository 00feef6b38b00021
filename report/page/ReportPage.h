// The parent's page as one self-contained HTML text: style, pictures and charts inline, no script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/Obstacle.h"
#include "report/figures/PupilFigures.h"
#include "report/figures/SetAsideHistories.h"
#include "report/table/CsvBeside.h"

namespace report {

enum class HistoryState {
  kNone,        // no history yet
  kRead,        // read: the pupils' sections follow
  kDamaged,     // the file is not a readable database
  kNewer,       // written by a newer version of the program
  kUnreadable,  // anything else; `problem` says what
};

struct PageInput {
  HistoryState state = HistoryState::kNone;
  std::string problem;
  std::vector<PupilFigures> pupils;
  // The program's pupils that have no task yet, named so the parent knows they were not forgotten.
  std::vector<std::string> pupils_without_tasks;
  std::vector<SetAsideHistory> set_aside;  // damaged histories moved aside, oldest first
  CsvBeside csv;  // the table of every task beside the page; no name: the page says nothing of it
  int64_t made_at = 0;
  std::string history_notice;  // a line for standard error on what was left unread, or empty
  int64_t tasks_left_out = 0;  // tasks the program cannot have written, not read
  std::vector<history::Obstacle> recording_blocked_by;  // files to remove before a lesson records
};

std::string ReportPage(const PageInput& input);

}  // namespace report
