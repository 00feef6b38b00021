// Keeping every SQLite connection off the history for a moment, while its companions are moved.
#pragma once

#include <string>

namespace history {

// Takes the lock that SQLite's connections need to read the history at `file`, and that each one
// holds for as long as it has a log or journal in use: while held, no connection of any process
// (this one too, as the lock belongs to a description of its own) uses the history or starts to.
// Closing the file drops every lock this process holds on it, so a hold is made only where this
// process has no connection to the history. Where the file may not be written, it can only be seen
// whether another holds such a lock.
class HistoryHold {
 public:
  explicit HistoryHold(const std::string& file);
  ~HistoryHold();
  HistoryHold(const HistoryHold&) = delete;
  HistoryHold& operator=(const HistoryHold&) = delete;

  // False when a connection has the history in use (or whether one has cannot be told).
  bool Free() const { return free_; }

 private:
  int fd_ = -1;
  bool free_ = false;
};

}  // namespace history
