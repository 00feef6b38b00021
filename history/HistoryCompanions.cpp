// Judging the files beside the history before SQLite may use them.
#include "history/HistoryCompanions.h"

#include <unistd.h>

#include <string_view>

#include "history/HistoryUnavailable.h"

namespace history {

bool IsOwnCompanion(const struct stat& companion, const struct stat& history) {
  if (!S_ISREG(companion.st_mode)) return false;
  if (companion.st_uid != history.st_uid && companion.st_uid != geteuid()) return false;
  // A history everyone may write gives its log nothing more to guard: its own log has its mode.
  return !(companion.st_mode & S_IWOTH) || (history.st_mode & S_IWOTH);
}

struct stat NewHistoryStatus() {
  struct stat status {};
  status.st_mode = S_IFREG | S_IRUSR | S_IWUSR;
  status.st_uid = geteuid();
  status.st_gid = getegid();
  return status;
}

std::vector<const char*> ForeignCompanions(const std::string& file, const struct stat& history) {
  std::vector<const char*> foreign;
  for (const char* suffix : kCompanionSuffixes) {
    const std::string companion = file + suffix;
    struct stat status {};
    if (lstat(companion.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) continue;
    if (!IsOwnCompanion(status, history)) foreign.push_back(suffix);
  }
  return foreign;
}

bool OpensForeignCompanion(const std::string& path, const struct stat& opened) {
  for (const std::string_view suffix : kCompanionSuffixes) {
    if (!path.ends_with(suffix)) continue;
    const std::string file = path.substr(0, path.size() - suffix.size());
    struct stat history {};
    if (lstat(file.c_str(), &history) != 0 || !S_ISREG(history.st_mode)) return false;
    return !IsOwnCompanion(opened, history);
  }
  return false;
}

void RefuseLinkedCompanions(const std::string& file, const std::string& shown_name) {
  for (const char* suffix : kCompanionSuffixes) {
    struct stat status {};
    if (lstat((file + suffix).c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
      throw HistoryUnavailable(Unavailability::kPlantedLink,
                               shown_name + suffix +
                                   " is a link; the history's own files are never "
                                   "links, so it is not followed");
    }
  }
}

std::string CompanionNames(const std::string& shown_name, const std::vector<const char*>& suffixes) {
  std::string line;
  for (size_t i = 0; i < suffixes.size(); ++i) {
    if (i > 0) line += i + 1 == suffixes.size() ? " and " : ", ";
    line += shown_name + suffixes[i];
  }
  return line;
}

}  // namespace history
