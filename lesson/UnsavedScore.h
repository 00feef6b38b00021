// A score the run could not save: which pupil, how many points, the file it belongs in, and the
// error that stopped the save, kept for the end of the run, where no box is left to show it in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct UnsavedScore {
  std::string_view pupil;  // the pupils' table's code: "AS"
  int32_t score = 0;
  std::string file;      // "AS.txt"
  int error_code = 0;    // the IoError's code
  int system_error = 0;  // the errno value behind it, or 0
  std::string reason;    // the IoError's message, without a full stop
};

// One line for whoever reads the terminal: "the girl's score 8 was not saved to AS.txt: File access
// denied."
std::string UnsavedScoreLine(const UnsavedScore& unsaved);
