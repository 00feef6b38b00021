// The codes and messages of the I/O error, from our own codes and from errno.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "storage/IoError.h"

namespace {

using storage::IoError;

// Checks that an IoError carries the expected number and text, whether it is built straight from a
// code or made by FromErrno from an errno value and a path. Each test walks a table and compares
// both Code() and what(), since the same number can carry different texts.
TEST(IoErrorTest, CarriesTheMessageOfItsCode) {
  struct Case {
    int code;
    const char* message;
  };
  // Codes without a text of their own, such as 100, fall back to "I/O error " and the number.
  for (const Case& error_case :
       {Case{2, "File not found"}, Case{3, "Invalid filename"}, Case{4, "Too many open files"},
        Case{5, "File access denied"}, Case{100, "I/O error 100"}, Case{106, "Invalid numeric input"},
        Case{28, "I/O error 28"}, Case{32, "I/O error 32"},
        Case{storage::kIoAnotherCopySaving, "Another copy of the program is saving the score"}}) {
    const IoError error(error_case.code);
    EXPECT_EQ(error.Code(), error_case.code);
    EXPECT_STREQ(error.what(), error_case.message);
  }
}

TEST(IoErrorTest, FromErrnoMapsTheSystemErrors) {
  struct Case {
    int errno_value;
    std::string path;
    int code;
    const char* message;
  };
  // For ENOENT the path decides: the parent of "/AS.txt" exists, so the file is what is missing
  // (2), while a missing parent folder gives 3. The literal 28, 5 and 4 in the last messages are
  // Linux errno numbers.
  const Case cases[] = {
      {ENOENT, "AS.txt", 2, "File not found"},
      {ENOENT, "/AS.txt", 2, "File not found"},
      {ENOENT, "/no-such-folder-here/AS.txt", 3, "Invalid filename"},
      {ENOTDIR, "AS.txt/AS.txt", 3, "Invalid filename"},
      {EMFILE, "AS.txt", 4, "Too many open files"},
      {ENFILE, "AS.txt", 4, "Too many open files"},
      {EACCES, "AS.txt", 5, "File access denied"},
      {EPERM, "AS.txt", 5, "File access denied"},
      {EROFS, "AS.txt", 5, "File access denied"},
      {ENOSPC, "AS.txt", ENOSPC, "I/O error 28"},
      // Numbers that happen to equal one of our codes keep their own meaning.
      {EIO, "AS.txt", EIO, "I/O error 5"},
      {EINTR, "AS.txt", EINTR, "I/O error 4"},
  };
  for (const Case& error_case : cases) {
    SCOPED_TRACE(error_case.message);
    const IoError error = IoError::FromErrno(error_case.errno_value, error_case.path);
    // EIO gives Code() 5 just as access denied does, so only the text below tells the two apart.
    EXPECT_EQ(error.Code(), error_case.code);
    EXPECT_STREQ(error.what(), error_case.message);
  }
}

}  // namespace
