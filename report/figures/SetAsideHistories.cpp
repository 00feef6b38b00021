// Setting a history aside leaves its tasks in a file of their own; the page says where, so that a
// new history's first day is not read as the child's first.
#include "report/figures/SetAsideHistories.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "history/HistoryFile.h"
#include "history/LocalCalendar.h"

namespace report {
namespace {

namespace fs = std::filesystem;

const std::string kPrefix = std::string(history::kHistoryFileName) + ".damaged-";

// Its log and index moved with it; they are parts of it, not histories of their own.
bool IsSetAsideHistory(const std::string& name) {
  return name.starts_with(kPrefix) && !name.ends_with("-wal") && !name.ends_with("-shm");
}

std::optional<int> Digits(const std::string& text, size_t from, size_t count) {
  if (from + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<int64_t> SetAsideTime(const std::string& name) {
  if (!name.starts_with(kPrefix)) return std::nullopt;
  const size_t at = kPrefix.size();  // YYYYMMDDTHHMMSSZ
  const auto year = Digits(name, at, 4), month = Digits(name, at + 4, 2), day = Digits(name, at + 6, 2);
  const auto hour = Digits(name, at + 9, 2), minute = Digits(name, at + 11, 2),
             second = Digits(name, at + 13, 2);
  if (!year || !month || !day || !hour || !minute || !second || name.size() < at + 16 ||
      name[at + 8] != 'T' || name[at + 15] != 'Z' || *month < 1 || *month > 12 || *day < 1 ||
      *day > 31) {
    return std::nullopt;
  }
  const int64_t days = history::DayFromCivil({*year, *month, *day});
  return ((days * 24 + *hour) * 60 + *minute) * 60000 + int64_t{*second} * 1000;
}

std::vector<SetAsideHistory> SetAsideHistories(const std::string& history_path) {
  std::vector<SetAsideHistory> found;
  std::error_code error;
  const fs::path folder = fs::absolute(history_path, error).lexically_normal().parent_path();
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code kind_error;
    if (IsSetAsideHistory(name) && entry->is_regular_file(kind_error))
      found.push_back({folder.string(), name, SetAsideTime(name)});
  }
  // The names hold their UTC time, so their order is the time's.
  std::sort(found.begin(), found.end(),
            [](const SetAsideHistory& a, const SetAsideHistory& b) { return a.name < b.name; });
  return found;
}

}  // namespace report
