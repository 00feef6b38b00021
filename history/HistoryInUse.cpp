// Finding the locks on the history and its index in the system's list of locks, which needs no
// descriptor of the file: closing one would drop this process's own SQLite locks on it.
#include "history/HistoryInUse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace history {
namespace {

std::vector<ino_t> InodesOf(const std::string& file) {
  std::vector<ino_t> inodes;
  for (const std::string& path : {file, file + "-shm"}) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) inodes.push_back(status.st_ino);
  }
  return inodes;
}

// A line of /proc/locks: "1: POSIX  ADVISORY  READ 1234 08:01:5678 128 128"; the inode is the last
// part of the fifth word after the number (for a blocked request, "->" comes first).
bool LocksOneOf(const std::string& line, const std::vector<ino_t>& inodes) {
  std::istringstream words(line);
  std::string word;
  std::string device;
  while (words >> word) {
    if (word.find(':') != std::string::npos && word.find(':') != word.rfind(':')) {
      device = word;
      break;
    }
  }
  if (device.empty()) return false;
  const std::string inode = device.substr(device.rfind(':') + 1);
  for (const ino_t candidate : inodes) {
    if (inode == std::to_string(candidate)) return true;
  }
  return false;
}

// Without the list: a probe for a lock that would conflict with a write lock over every byte. It
// sees other processes' locks only, and is used only where the list is missing.
bool ProbedInUse(const std::string& file) {
  for (const std::string& path : {file, file + "-shm"}) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool locked = fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    close(fd);
    if (locked) return true;
  }
  return false;
}

}  // namespace

bool HistoryInUse(const std::string& file) {
  const std::vector<ino_t> inodes = InodesOf(file);
  if (inodes.empty()) return false;
  std::ifstream locks("/proc/locks");
  if (!locks) return ProbedInUse(file);
  for (std::string line; std::getline(locks, line);) {
    if (LocksOneOf(line, inodes)) return true;
  }
  return false;
}

}  // namespace history
