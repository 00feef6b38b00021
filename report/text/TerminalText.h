// Text for a terminal that cannot drive it: a pupil's name in the history may hold any bytes.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace report {

// `text` with every control character but the line's end, and every byte that is no UTF-8, shown as
// \x1b: escape sequences that would retitle or clear the terminal are seen, not obeyed.
std::string TerminalSafe(std::string_view text);

// A stream whose text reaches `out` through TerminalSafe, a line at a time (a character is never cut
// in two); the last line is passed on when the stream is dropped.
class TerminalStream {
 public:
  explicit TerminalStream(std::ostream& out) : buffer_(out), stream_(&buffer_) {}
  ~TerminalStream() { stream_.flush(); }
  TerminalStream(const TerminalStream&) = delete;
  TerminalStream& operator=(const TerminalStream&) = delete;

  std::ostream& Stream() { return stream_; }

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(std::ostream& out) : out_(out) {}

   protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type byte) override;
    int sync() override;

   private:
    void PassWholeLines();

    std::ostream& out_;
    std::string line_;
  };

  Buffer buffer_;
  std::ostream stream_;
};

}  // namespace report
