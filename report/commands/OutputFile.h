// A file the history's commands write: made whole beside its name and put in place only when complete.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "storage/AtomicReplace.h"

namespace report {

// Why an output cannot be written, in one clause ("Permission denied"); the caller names the file.
class OutputRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Told the file an output could not be written to and why (the line said on standard error), for a
// parent who started it from the desktop's menu and has no terminal to read.
using NotWrittenNotice = std::function<void(const std::string& path, const std::string& why)>;

// Whose choice the name is. The parent's own name (FILE on the command line) is treated as a score
// file's is: its links are followed, but not those another user planted in a folder open to all. A
// name the program chose (progress.html of the menu's --report) is the program's: a link there is
// never followed, and nothing but a plain file there is replaced.
enum class NameOwner { kParent, kProgram };

// Where an output named `path` lands: the file its links lead to, or `path` itself. Throws
// OutputRefused for a link that is not followed, a name that already holds something other than a
// plain file, a folder that is not there, and one of the program's own files of the history at
// `history_path` (see ProgramFiles), by name or as the same file.
std::string OutputTarget(const std::string& path, NameOwner owner, const std::string& history_path);

// The content of the output at `target` (see OutputTarget), streamed into a temporary file beside it;
// the old file stays as it was until Commit, and for good when the output is dropped without it, as
// when its content could not be made. It takes no lock of its folder: a save of a score there never
// waits for an output, however long the history takes to read.
class OutputFile {
 public:
  // Throws OutputRefused.
  explicit OutputFile(const std::string& target);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& Stream() { return stream_; }
  // Puts the content in the file's place. Throws OutputRefused when anything written did not reach the
  // disk, the old file as it was.
  void Commit();

 private:
  // Hands the stream's bytes to the replacement, keeping the first failure for Commit.
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(storage::FileReplacement& replacement) : replacement_(replacement) {}
    const std::string& Failure() const { return failure_; }

   protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type byte) override;

   private:
    storage::FileReplacement& replacement_;
    std::string failure_;
  };

  std::unique_ptr<storage::FileReplacement> replacement_;
  Buffer buffer_;
  std::ostream stream_;
};

// The system's words for a failed storage operation.
std::string ReasonOf(const storage::IoError& error);

}  // namespace report
