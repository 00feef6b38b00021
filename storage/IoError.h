// The error of a failing score-file operation: a numeric code and a message.
#pragma once

#include <stdexcept>
#include <string>

namespace storage {

// Codes of our own; the others are numbers of the operating system.
inline constexpr int kIoFileNotFound = 2;
inline constexpr int kIoInvalidFilename = 3;
inline constexpr int kIoTooManyOpenFiles = 4;
inline constexpr int kIoAccessDenied = 5;
inline constexpr int kIoInvalidNumericInput = 106;
// A save found the score file locked by another save for longer than it waits (see kLockPatience):
// another copy of the program is saving the same pupil, or its save is held up.
inline constexpr int kIoAnotherCopySaving = 1000;

// The message shown for a code: a fixed text for the known codes, otherwise
// "I/O error <code>". It has no full stop; the error box adds one.
std::string IoErrorMessage(int code);

class IoError : public std::runtime_error {
 public:
  // An error with the message that belongs to `code`.
  explicit IoError(int code);

  // The error for a failed system call on `path`. ENOENT gives 2 when the
  // folder of `path` exists and 3 when it does not. An errno value that is not
  // mapped to one of our codes is shown as "I/O error <errno>" even when its
  // number happens to be one of ours (EIO is 5 on Linux, yet no access error).
  static IoError FromErrno(int errno_value, const std::string& path);

  int Code() const { return code_; }
  // The errno value of the failed system call, for messages in the system's own words; 0 when the
  // error came from no system call.
  int SystemError() const { return system_error_; }

 private:
  IoError(int code, const std::string& message, int system_error);

  int code_;
  int system_error_;
};

}  // namespace storage
