// The messages of the I/O error and the mapping of errno values to its codes.
#include "storage/IoError.h"

#include <sys/stat.h>

#include <cerrno>

#include "storage/FileDescriptor.h"

namespace storage {
namespace {

// Follows links, so a link to a folder counts as one; a path that stat fails on, for whatever
// reason, does not.
bool IsFolder(const std::filesystem::path& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The code for errno values that stand for one of ours, or 0.
int MappedCode(int errno_value, const std::string& path) {
  switch (errno_value) {
    case ENOENT:
      // ENOENT comes for a missing file and a missing folder alike. For "dir/AS.txt" the file is
      // reported when "dir" exists, the name when it does not.
      return IsFolder(FolderOf(path)) ? kIoFileNotFound : kIoInvalidFilename;
    case ENOTDIR:
      return kIoInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kIoTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
      return kIoAccessDenied;
    default:
      return 0;
  }
}

std::string NumberedMessage(int code) { return "I/O error " + std::to_string(code); }

}  // namespace

std::string IoErrorMessage(int code) {
  switch (code) {
    case kIoFileNotFound:
      return "File not found";
    case kIoInvalidFilename:
      return "Invalid filename";
    case kIoTooManyOpenFiles:
      return "Too many open files";
    case kIoAccessDenied:
      return "File access denied";
    case kIoInvalidNumericInput:
      return "Invalid numeric input";
    case kIoAnotherCopySaving:
      return "Another copy of the program is saving the score";
    default:
      return NumberedMessage(code);
  }
}

// A system error of 0 marks a failure raised by the program's own checks, with no errno behind it.
IoError::IoError(int code) : IoError(code, IoErrorMessage(code), 0) {}

IoError::IoError(int code, const std::string& message, int system_error)
    : std::runtime_error(message), code_(code), system_error_(system_error) {}

// The errno value arrives as a copy, so the stat made while mapping ENOENT cannot change what is
// reported.
IoError IoError::FromErrno(int errno_value, const std::string& path) {
  const int code = MappedCode(errno_value, path);
  if (code != 0) return IoError(code, IoErrorMessage(code), errno_value);
  // An unmapped errno value becomes the code itself. Its text skips IoErrorMessage because the two
  // number ranges overlap: EIO, 5 on Linux, would otherwise read "File access denied" instead of
  // "I/O error 5".
  return IoError(errno_value, NumberedMessage(errno_value), errno_value);
}

}  // namespace storage
