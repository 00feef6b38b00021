// Formatting of times, sums and mistakes for people and spreadsheets.
#include "report/words/TaskText.h"

#include <charconv>

#include "history/LocalClock.h"
#include "lesson/Pupils.h"

namespace report {

// Turns numbers, times, answer boxes and wrong columns into short strings, with each list or sum
// built from the smaller helpers here.
std::string Plain(int64_t number) {
  // An int64_t needs at most 20 characters, sign included, so to_chars cannot run out of room; it
  // writes no ending zero, so its end pointer bounds the string.
  char digits[24];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

std::string CountedThings(int64_t count, const char* thing) {
  return Plain(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string Sum(int64_t first, int64_t second) { return Plain(first) + " + " + Plain(second); }

std::string Joined(const std::vector<std::string>& parts, const char* glue) {
  std::string text;
  for (size_t index = 0; index < parts.size(); ++index) text += (index == 0 ? "" : glue) + parts[index];
  return text;
}

std::string LocalTime(int64_t ms_since_epoch) {
  std::string text;
  history::LocalClock().AppendTime(text, ms_since_epoch);
  return text;
}

std::string_view ShownDigits(std::string_view boxes) {
  const size_t first_digit = boxes.find_first_not_of(history::kBlankBox);
  // All boxes blank gives npos, on which substr would throw. Blanks after the first digit stay,
  // and the view is valid only while the characters behind `boxes` are.
  return first_digit == std::string_view::npos ? std::string_view() : boxes.substr(first_digit);
}

std::string ShownSum(const std::string& boxes) { return std::string(ShownDigits(boxes)); }

std::string MistakeList(const history::CheckRecord& check) {
  std::string list;
  AppendMistakeList(list, check);
  return list;
}

void AppendMistakeList(std::string& list, const history::CheckRecord& check) {
  // Text already in `list` gets no "; " after it: the separator goes only between entries added by
  // this call.
  const size_t start = list.size();
  // Counts down so that tens come before units.
  for (int place = history::kSumBoxes - 1; place >= 0; --place) {
    const history::MistakeKind kind = check.kinds[place];
    if (kind == history::MistakeKind::kRight) continue;
    if (list.size() > start) list += "; ";
    list += history::PlaceName(place);
    list += ": ";
    list += history::KindName(kind);
  }
}

std::string PupilTitle(const std::string& pupil) {
  const pupils::Pupil* known = pupils::PupilCoded(pupil);
  return known ? pupil + " (" + std::string(known->english) + ")" : pupil;
}

}  // namespace report
