// Following the links at the history's name by the rule the score files keep (storage/LinkChain).
#include "history/HistoryPath.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "history/HistoryUnavailable.h"
#include "storage/LinkChain.h"
#include "storage/PathNames.h"

namespace history {
namespace {

HistoryUnavailable SystemError(int error, const std::string& path) {
  return HistoryUnavailable(UnavailabilityOfErrno(error), path + ": " + std::strerror(error));
}

// The last name of the chain of links at `path`: the file, or the name where none is yet.
std::string FollowLinks(const std::string& path) {
  const storage::LinkChainEnd end = storage::FollowLinkChain(path);
  if (end.refusal != storage::LinkRefusal::kNone) {
    throw HistoryUnavailable(Unavailability::kPlantedLink,
                             end.failed_at +
                                 " is a link that another user may have made in a folder open to "
                                 "all; it is not followed");
  }
  if (end.error != 0) throw SystemError(end.error, end.failed_at);
  return end.path;
}

}  // namespace

std::string RealHistoryFile(const std::string& path) {
  const std::string last = FollowLinks(path);
  const std::string last_folder = storage::FolderOf(last);
  char* folder = realpath(last_folder.c_str(), nullptr);
  if (folder == nullptr) throw SystemError(errno, last_folder);
  std::string file = std::string(folder) + "/" + std::filesystem::path(last).filename().string();
  std::free(folder);
  return file;
}

}  // namespace history
