// Escaping what a terminal would obey, and the stream that does it line by line.
#include "report/text/TerminalText.h"

#include "report/markup/Utf8Text.h"

namespace report {

// Makes text harmless to a terminal and applies that to a stream. What is written gathers in
// `line_`; each write passes on everything up to the last line end, and a flush passes on the
// rest.
std::string TerminalSafe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCharacter(text, [&out](std::string_view bytes, const Utf8Character& character) {
    const bool shown = character.valid && (!character.control || bytes == "\n");
    out += shown ? std::string(bytes) : HexEscaped(bytes);
  });
  return out;
}

std::streamsize TerminalStream::Buffer::xsputn(const char* bytes, std::streamsize count) {
  line_.append(bytes, static_cast<size_t>(count));
  PassWholeLines();
  return count;
}

// The buffer sets no put area, so characters put singly arrive here and take the same path as
// `xsputn`.
TerminalStream::Buffer::int_type TerminalStream::Buffer::overflow(int_type byte) {
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  const char one = traits_type::to_char_type(byte);
  return xsputn(&one, 1) == 1 ? byte : traits_type::eof();
}

// -1 tells the flushing stream that `out_` has failed.
int TerminalStream::Buffer::sync() {
  out_ << TerminalSafe(line_);
  line_.clear();
  out_.flush();
  return out_ ? 0 : -1;
}

// "ab\ncd" passes on "ab\n" and keeps "cd" for the next write.
void TerminalStream::Buffer::PassWholeLines() {
  const size_t end = line_.rfind('\n');
  if (end == std::string::npos) return;
  out_ << TerminalSafe(std::string_view(line_).substr(0, end + 1));
  line_.erase(0, end + 1);
}

}  // namespace report
