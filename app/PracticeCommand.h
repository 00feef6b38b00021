// `--practice`: each pupil's switch for tasks chosen from the child's answers, shown or set in the
// history. Run before any window or audio is opened.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "lesson/Pupils.h"

// Both pupils' switches, a line each ("girl: off"); 0, or 1 with one line on `err` when the history
// cannot be read.
int PrintPracticeSwitches(const std::string& history_path, std::ostream& out, std::ostream& err);

// Shows the parent that the switch of `pupil` was not turned `on` (or off) in the history at
// `history_path`, and why (the error as said on standard error).
using SwitchNotSetNotice = std::function<void(const pupils::Pupil& pupil, bool on,
                                              const std::string& history_path, const std::string& why)>;

// Sets the switch of `pupil` and prints its line; 0, or 1 with one line on `err`, the switch as it
// was, when the history cannot be written, and then `not_set` called: the menu's item that runs it
// has no terminal to read.
int SetPracticeSwitchOf(const std::string& history_path, const pupils::Pupil& pupil, bool on,
                        std::ostream& out, std::ostream& err, const SwitchNotSetNotice& not_set = {});
