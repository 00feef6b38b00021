// How many tasks a pupil did on each local calendar day, by outcome: the whole history in one pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/Database.h"

namespace history {

struct DayCounts {
  std::string date;  // local date, "2026-12-16"
  int64_t tasks = 0;
  int64_t first_try = 0;
  int64_t after_mistake = 0;
  int64_t with_help = 0;
  int64_t left = 0;
};

// The days with at least one task of `pupil`, oldest first. Reads only.
std::vector<DayCounts> TasksPerDay(Database& database, const std::string& pupil);

}  // namespace history
