// An owned POSIX file descriptor that is closed exactly once.
#ifndef STORAGE_FILEDESCRIPTOR_H_
#define STORAGE_FILEDESCRIPTOR_H_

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

  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }

  // Closes the descriptor; returns 0, or the errno value of a failed close.
  int Close();

 private:
  int fd_;
};

#endif  // STORAGE_FILEDESCRIPTOR_H_
