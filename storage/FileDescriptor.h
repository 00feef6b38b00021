// An owned POSIX file descriptor that is closed exactly once.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "storage/PathNames.h"  // FolderOf, for the files that open a file's folder

namespace storage {

// How long a lock waits while another process holds it: a save in the same folder takes a moment.
// One that is held up for longer (stopped, or on a hung network disk) must not hold this process up
// for good: the save then fails and can be tried again.
inline constexpr std::chrono::seconds kLockPatience{4};

// Called again and again while a lock is waited for, such as a window answering its system.
using WhileWaiting = std::function<void()>;

class FileDescriptor {
 public:
  // Takes ownership of `fd`; a negative value stands for a failed open.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  // Closes a descriptor still open. Its error is lost: this is the path of a
  // failure that is already being reported.
  ~FileDescriptor();

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }

  // Writes all of `bytes`, going on where a signal cut a write short; returns 0, or the errno value
  // of a failed write.
  int WriteAll(std::string_view bytes);

  // Closes the descriptor; returns 0, or the errno value of a failed close.
  int Close();

  // Takes the exclusive lock of the open file (flock), waiting at most kLockPatience while another
  // holds it and calling `while_waiting` meanwhile; returns 0, or the errno value (EWOULDBLOCK when
  // the wait ran out). The lock goes with the descriptor, also when the process is killed.
  int Lock(const WhileWaiting& while_waiting = {});

 private:
  int fd_;
};

// A file opened by OpenRegularFile.
struct OpenedFile {
  FileDescriptor file{-1};  // open only when a regular file stands at the path
  int error = 0;            // the errno value of a failed open or fstat, otherwise 0
  struct stat status {};    // what fstat found, for an open file
};

// Opens `path` with `flags`, without waiting (O_NONBLOCK: a pipe in the file's place has no writer or
// reader to wait for), as no controlling terminal and closed on exec, and keeps it open only when
// it is a regular file: a device or a pipe may never end, and a folder has no bytes.
OpenedFile OpenRegularFile(const std::string& path, int flags);

// The regular file at `path`, opened for writing without truncating it and without following a
// link. Opening it asks the kernel itself, so modes, ACLs, read-only mounts and immutable files all
// count. Throws IoError: the error of the open, with a link counting as no access, and "File access
// denied" (5) for anything else than a regular file.
OpenedFile OpenRegularFileToWrite(const std::string& path);

}  // namespace storage
