// Day numbers after the proleptic Gregorian calendar; local time through the C library.
#include "report/LocalDays.h"

#include <ctime>

namespace report {

// The well-known era arithmetic: exact for every Gregorian date, no table, no time zone.
int64_t DayFromCivil(CivilDate date) {
  // Years are counted from March, so a leap day falls at the very end of its year and shifts no
  // later month.
  const int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  // Division cuts toward zero, so negative years are moved down first: year -1 gives -400 / 400 =
  // era -1, and year_of_era stays within 0..399.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  // March counts as month 0. April 1 gives (153 * 1 + 2) / 5 + 1 - 1 = 31, the length of March.
  const int64_t day_of_year = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // For 1970-01-01 the era is 4 and day_of_era 135080: 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + day_of_era - 719468;
}

CivilDate CivilFromDay(int64_t day) {
  const int64_t shifted = day + 719468;
  const int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const int64_t day_of_era = shifted - era * 146097;
  // Leap days are taken off before dividing by 365. Day 1460, the leap day closing the fourth
  // year, gives (1460 - 1) / 365 = 3; undivided by this correction it would land in year 4.
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t month_shifted = (5 * day_of_year + 2) / 153;
  const int day_of_month = static_cast<int>(day_of_year - (153 * month_shifted + 2) / 5 + 1);
  const int month = static_cast<int>(month_shifted < 10 ? month_shifted + 3 : month_shifted - 9);
  const int year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day_of_month};
}

// 1970-01-01 was a Thursday.
int WeekdayOf(int64_t day) { return static_cast<int>(((day + 3) % 7 + 7) % 7); }

int64_t MondayOf(int64_t day) { return day - WeekdayOf(day); }

int64_t LocalDay(int64_t ms_since_epoch) {
  const std::time_t seconds = static_cast<std::time_t>(ms_since_epoch / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DayFromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

int64_t LocalMidnightMs(int64_t day) {
  const CivilDate date = CivilFromDay(day);
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  // Lets mktime find out whether summer time holds on that date; a fixed 0 would put summer
  // midnights an hour off.
  local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&local)) * 1000;
}

// Neighbouring months differ by 1 across a year's end too: December 1999 is 23999, January 2000 is
// 24000.
int64_t MonthIndex(int64_t day) {
  const CivilDate date = CivilFromDay(day);
  return int64_t{date.year} * 12 + date.month - 1;
}

}  // namespace report
