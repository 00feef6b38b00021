// The new file a safe save writes beside the file it replaces.
#pragma once

#include <string>
#include <string_view>

#include "storage/ExistingFile.h"
#include "storage/FileDescriptor.h"
#include "storage/IoError.h"

namespace storage {

// The file cannot be replaced by a new one as it stands: its folder takes no
// new file or lets no other file take its name, or the new file cannot be
// given all of the old one's owner, group, mode and attributes (IoError 5).
// Nothing has changed; the file itself may still be rewritten.
class ReplacementRefused : public IoError {
 public:
  ReplacementRefused() : IoError(kIoAccessDenied) {}
};

// A new file beside the target, removed again unless it took the target's
// place. Errors name the target, whose folder it shares.
class TempFile {
 public:
  // Throws ReplacementRefused when the folder takes no new file, IoError
  // otherwise.
  explicit TempFile(const std::string& target);
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  // Gives the file the owner, group, mode and extended attributes (the access
  // ACL among them) of `old`; throws ReplacementRefused when the process may
  // not set them all.
  void TakeOver(const ExistingFile& old);
  // Gives a file that replaces none the mode of a file made anew: 0666 narrowed
  // by the umask.
  void TakeUsualMode();
  void Write(std::string_view content);
  void SyncAndClose();
  // Throws ReplacementRefused when the folder lets no other file take the
  // target's name (a sticky folder and another user's file).
  void RenameOverTarget();

 private:
  void Create();
  bool Matches(const ExistingFile& old) const;
  [[noreturn]] void Fail(int errno_value) const;

  std::string target_;
  std::string name_;  // empty once there is no file of ours to remove
  FileDescriptor file_;
};

}  // namespace storage
