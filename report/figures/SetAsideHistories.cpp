// Setting a history aside leaves its tasks in a file of their own; the page says where, so that a
// new history's first day is not read as the child's first.
#include "report/figures/SetAsideHistories.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "history/HistoryPath.h"
#include "history/HistoryUnavailable.h"
#include "history/LocalCalendar.h"

namespace report {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSetAsideTag = ".damaged-";

// Its log and index moved with it; they are parts of it, not histories of their own.
bool IsSetAsideHistory(const std::string& name) {
  return !name.ends_with("-wal") && !name.ends_with("-shm");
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

SetAsidePlace PlaceOf(const fs::path& history) {
  return {history.parent_path().string(), history.filename().string() + std::string(kSetAsideTag)};
}

}  // namespace

std::optional<int64_t> SetAsideTime(const std::string& name, std::string_view history_name) {
  const std::string prefix = std::string(history_name) + std::string(kSetAsideTag);
  if (!name.starts_with(prefix)) return std::nullopt;
  const size_t at = prefix.size();  // YYYYMMDDTHHMMSSZ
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

std::vector<SetAsidePlace> SetAsidePlaces(const std::string& history_path) {
  std::error_code error;
  std::vector<SetAsidePlace> places = {PlaceOf(fs::absolute(history_path, error).lexically_normal())};
  try {
    const SetAsidePlace real = PlaceOf(history::RealHistoryFile(history_path));
    const bool same =
        real.prefix == places[0].prefix && fs::equivalent(real.folder, places[0].folder, error);
    if (!same) places.insert(places.begin(), real);
  } catch (const history::HistoryUnavailable&) {
    // A link that is not followed leads to no history of ours: only its own name's place is looked in.
  }
  return places;
}

std::vector<std::string> SetAsideNames(const SetAsidePlace& place) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(place.folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (name.starts_with(place.prefix)) names.push_back(std::move(name));
  }
  return names;
}

std::vector<SetAsideHistory> SetAsideHistories(const std::string& history_path) {
  std::vector<SetAsideHistory> found;
  for (const SetAsidePlace& place : SetAsidePlaces(history_path)) {
    const std::string history_name = place.prefix.substr(0, place.prefix.size() - kSetAsideTag.size());
    for (const std::string& name : SetAsideNames(place)) {
      std::error_code kind_error;
      if (IsSetAsideHistory(name) && fs::is_regular_file(fs::path(place.folder) / name, kind_error))
        found.push_back({place.folder, name, SetAsideTime(name, history_name)});
    }
  }
  // By the UTC time their names hold, which two places do not share the order of; a name without
  // one goes last.
  const auto order = [](const SetAsideHistory& aside) {
    return std::pair(aside.set_at.value_or(INT64_MAX), aside.name);
  };
  std::sort(found.begin(), found.end(), [&order](const SetAsideHistory& a, const SetAsideHistory& b) {
    return order(a) < order(b);
  });
  return found;
}

}  // namespace report
