// The new file a safe save writes beside the file it replaces.
#pragma once

#include <string>
#include <string_view>

#include "storage/ExistingFile.h"
#include "storage/FileDescriptor.h"
#include "storage/IoError.h"

namespace storage {

// The folder does not let this process make a new file in it (IoError 5).
class NewFileRefused : public IoError {
 public:
  NewFileRefused() : IoError(kIoAccessDenied) {}
};

// A new file beside the target, removed again unless it took the target's
// place. Errors name the target, whose folder it shares.
class TempFile {
 public:
  // Throws NewFileRefused when the folder takes no new file, IoError otherwise.
  explicit TempFile(const std::string& target);
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  // Gives the file the owner, group and permission bits of `old`, as far as
  // the process may set them.
  void TakeOver(const ExistingFile& old);
  void Write(std::string_view content);
  void SyncAndClose();
  void RenameOverTarget();

 private:
  void Create();
  [[noreturn]] void Fail(int errno_value) const;

  std::string target_;
  std::string name_;  // empty once there is no file of ours to remove
  FileDescriptor file_;
};

}  // namespace storage
