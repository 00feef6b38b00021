// Local calendar days as whole numbers (days since 1970-01-01), so weeks and months are arithmetic.
#pragma once

#include <cstdint>

namespace report {

struct CivilDate {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

int64_t DayFromCivil(CivilDate date);
CivilDate CivilFromDay(int64_t day);
// 0 Monday ... 6 Sunday.
int WeekdayOf(int64_t day);
// The Monday of the day's week.
int64_t MondayOf(int64_t day);
// The local day of a time in milliseconds since 1970-01-01 UTC.
int64_t LocalDay(int64_t ms_since_epoch);
// The first millisecond of a local day.
int64_t LocalMidnightMs(int64_t day);
// Months since year 0, for grouping by month.
int64_t MonthIndex(int64_t day);

}  // namespace report
