// Formatting of times, sums and mistakes for people and spreadsheets.
#include "report/TaskText.h"

#include <ctime>

namespace report {

std::string LocalTime(int64_t ms_since_epoch) {
  const std::time_t seconds = static_cast<std::time_t>(ms_since_epoch / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string ShownSum(const std::string& boxes) {
  const size_t first_digit = boxes.find_first_not_of(history::kBlankBox);
  return first_digit == std::string::npos ? std::string() : boxes.substr(first_digit);
}

std::string MistakeList(const history::CheckRecord& check) {
  std::string list;
  for (int place = history::kSumBoxes - 1; place >= 0; --place) {
    const history::MistakeKind kind = check.kinds[place];
    if (kind == history::MistakeKind::kRight) continue;
    if (!list.empty()) list += "; ";
    list += history::PlaceName(place);
    list += ": ";
    list += history::KindName(kind);
  }
  return list;
}

std::string PupilTitle(const std::string& pupil) {
  if (pupil == "AS") return "AS (girl)";
  if (pupil == "ES") return "ES (boy)";
  return pupil;
}

}  // namespace report
