// `--practice`: each pupil's switch for tasks chosen from the child's answers, shown or set in the
// history. Run before any window or audio is opened.
#pragma once

#include <ostream>
#include <string>

#include "lesson/Pupils.h"

// Both pupils' switches, a line each ("girl: off"); 0, or 1 with one line on `err` when the history
// cannot be read.
int PrintPracticeSwitches(const std::string& history_path, std::ostream& out, std::ostream& err);

// Sets the switch of `pupil` and prints its line; 0, or 1 with one line on `err`, the switch as it
// was, when the history cannot be written.
int SetPracticeSwitchOf(const std::string& history_path, const pupils::Pupil& pupil, bool on,
                        std::ostream& out, std::ostream& err);
