// Text read at run time (a name in the history, a folder's name) taken one UTF-8 character at a time,
// telling the bytes no reader should be handed as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace report {

struct Utf8Character {
  size_t size;   // bytes; 1 for a byte that begins no valid character
  bool valid;    // a whole character in the shortest form
  bool control;  // C0 (the line's end among them), DEL or C1: moves a terminal's cursor or is no letter
};

// The character that begins at byte `at` of `text` (`at` < text.size()).
Utf8Character CharacterAt(std::string_view text, size_t at);

// Calls `visit(bytes, character)` for each character of `text` in turn, a byte that begins none
// taken as one of its own.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit&& visit) {
  for (size_t at = 0; at < text.size();) {
    const Utf8Character character = CharacterAt(text, at);
    visit(text.substr(at, character.size), character);
    at += character.size;
  }
}

// Each byte as a C escape a reader can see and a shell's $'...' takes back: "\x1b".
std::string HexEscaped(std::string_view bytes);

}  // namespace report
