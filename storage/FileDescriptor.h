// An owned POSIX file descriptor that is closed exactly once.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace storage {

// The folder that holds `file`: its parent, or the working folder for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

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

  // Takes the exclusive lock of the open file (flock), waiting at most `patience` while another
  // holds it; returns 0, or the errno value (EWOULDBLOCK when the wait ran out). The lock goes
  // with the descriptor, also when the process is killed.
  int Lock(std::chrono::milliseconds patience);

 private:
  int fd_;
};

}  // namespace storage
