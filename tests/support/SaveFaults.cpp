// Faults put into a score-file save from outside the program: a library the tests preload, so that
// the program itself carries no switch for them. SAVE_FAULT picks one:
//   kill-before-cut    the process is killed when it is about to shorten AS.txt
//   folder-sync-fails  flushing a folder fails with EIO
//   hold-sync          flushing a temporary file of AS.txt waits while the file named by
//                      SAVE_FAULT_HELD exists; the library makes that file when it starts to wait
//   short-write-then-enospc  a write to AS.txt itself (a rewrite in place) writes one byte, and the
//                      writes after it fail with ENOSPC, as on a disk that fills up
//   close-fails        closing AS.txt opened for writing closes it and then reports EIO
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int kHoldPollMicroseconds = 20000;
constexpr int kLongestHoldPolls = 3000;  // a minute: a test that forgets to let go still ends

bool FaultIs(std::string_view name) {
  const char* fault = std::getenv("SAVE_FAULT");
  return fault != nullptr && name == fault;
}

// The name of the file `fd` stands for, without its folder.
std::string NameOf(int fd) {
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = readlink(link.c_str(), path, sizeof(path) - 1);
  if (length <= 0) return {};
  const std::string full(path, static_cast<size_t>(length));
  return full.substr(full.rfind('/') + 1);
}

bool IsFolder(int fd) {
  struct stat status;
  return fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

void HoldWhileMarked() {
  const char* marker = std::getenv("SAVE_FAULT_HELD");
  if (marker == nullptr) return;
  close(open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
  for (int poll = 0; poll < kLongestHoldPolls && access(marker, F_OK) == 0; ++poll) {
    usleep(kHoldPollMicroseconds);
  }
}

bool OpenForWriting(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

template <class Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int ftruncate(int fd, off_t length) {
  if (FaultIs("kill-before-cut") && NameOf(fd) == "AS.txt") raise(SIGKILL);
  return Real<int(int, off_t)>("ftruncate")(fd, length);
}

extern "C" int fsync(int fd) {
  if (FaultIs("folder-sync-fails") && IsFolder(fd)) {
    errno = EIO;
    return -1;
  }
  if (FaultIs("hold-sync") && NameOf(fd).starts_with(".AS.txt.tmp-")) HoldWhileMarked();
  return Real<int(int)>("fsync")(fd);
}

// The descriptor of AS.txt whose disk is full since its first write; -1 while there is none.
namespace {
int full_fd = -1;
}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
  const auto real_write = Real<ssize_t(int, const void*, size_t)>("write");
  if (!FaultIs("short-write-then-enospc") || count == 0 || NameOf(fd) != "AS.txt") {
    return real_write(fd, bytes, count);
  }
  if (fd == full_fd) {
    errno = ENOSPC;
    return -1;
  }
  full_fd = fd;
  return real_write(fd, bytes, 1);
}

extern "C" int close(int fd) {
  if (fd == full_fd) full_fd = -1;
  const bool fails = FaultIs("close-fails") && NameOf(fd) == "AS.txt" && OpenForWriting(fd);
  const int result = Real<int(int)>("close")(fd);
  if (!fails || result != 0) return result;
  errno = EIO;
  return -1;
}
