// Local time of many moments close together, as a CSV of ten years lists them.
#pragma once

#include <cstdint>
#include <string>

#include "history/LocalCalendar.h"

namespace history {

// Asks the calendar for the zone's offset once an hour instead of once a moment: the offset of a whole
// hour is known when its first and last seconds agree, as no zone changes its clock twice in an hour.
// An hour in which the clock does change is asked second by second.
class LocalClock {
 public:
  // Local time, "2026-12-16 15:02:07", appended to `out`.
  void AppendTime(std::string& out, int64_t ms_since_epoch);

 private:
  // Seconds to add to UTC for local time at `seconds` since 1970.
  int64_t OffsetAt(int64_t seconds);

  int64_t hour_ = INT64_MIN;  // the hour (seconds since 1970 / 3600) whose offset is kept
  int64_t hour_offset_ = 0;
  bool hour_uniform_ = false;
  int64_t day_ = INT64_MIN;  // the local day (days since 1970-01-01) whose date is kept
  CivilDate date_{};
};

}  // namespace history
