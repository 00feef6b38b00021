// The hold on SQLite's lock bytes of the history, as an open file description lock.
#include "history/HistoryHold.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace history {
namespace {

// Where SQLite's Unix files lock a database: the pending byte, the reserved byte and the 510 bytes
// its readers share (PENDING_BYTE and the two ranges after it, in its os_unix.c).
constexpr off_t kLockBytesStart = 0x40000000;
constexpr off_t kLockBytes = 2 + 510;

struct flock LockBytes() {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockBytesStart;
  lock.l_len = kLockBytes;
  return lock;
}

}  // namespace

HistoryHold::HistoryHold(const std::string& file) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  fd_ = open(file.c_str(), O_RDWR | kFlags);
  struct flock lock = LockBytes();
  if (fd_ >= 0) {
    free_ = fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    return;
  }
  if (errno == ENOENT) {
    free_ = true;  // no history: nothing of it can be in use
    return;
  }
  fd_ = open(file.c_str(), O_RDONLY | kFlags);
  free_ = fd_ >= 0 && fcntl(fd_, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
}

HistoryHold::~HistoryHold() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace history
