// Opening a score file so that nothing can hold the reader up, and reading its number.
#include "storage/ScoreFileReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"
#include "storage/LinkChain.h"
#include "storage/ScoreNumber.h"

namespace storage {
namespace {

constexpr StoredScore kNoFile{ScoreFileFound::kNothing, 0};
constexpr StoredScore kUnreadable{ScoreFileFound::kUnreadable, 0};

// The bytes of an open file, read through a buffer.
class FileByteSource : public ByteSource {
 public:
  FileByteSource(int fd, const std::string& path) : fd_(fd), path_(path) {}

  std::optional<uint8_t> NextByte() override {
    if (position_ == filled_ && !Refill()) return std::nullopt;
    return buffer_[position_++];
  }

 private:
  // False at the end of the file.
  bool Refill() {
    ssize_t count;
    do {
      count = read(fd_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw IoError::FromErrno(errno, path_);
    filled_ = static_cast<std::size_t>(count);
    position_ = 0;
    return count > 0;
  }

  int fd_;
  const std::string& path_;
  std::array<uint8_t, 64 * 1024> buffer_;
  std::size_t filled_ = 0;
  std::size_t position_ = 0;
};

}  // namespace

StoredScore ReadScoreFile(const std::string& path) {
  std::string target;
  try {
    target = FinalLinkTarget(path);
  } catch (const IoError&) {
    return kUnreadable;  // a link refused, or one that cannot be read: no file to open
  }
  // Not following links: one that appeared since the chain was checked was not checked.
  OpenedFile opened = OpenRegularFile(target, O_RDONLY | O_NOFOLLOW);
  if (!opened.file.IsOpen()) return opened.error == ENOENT ? kNoFile : kUnreadable;
  FileByteSource content(opened.file.Get(), target);
  const int32_t score = ReadScoreNumber(content);
  if (const int error = opened.file.Close()) throw IoError::FromErrno(error, target);
  return {ScoreFileFound::kScore, score};
}

}  // namespace storage
