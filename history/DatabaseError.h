// A failed SQLite call as an exception, told apart by what it means for the history; readers catch it
// without seeing SQLite.
#pragma once

#include <stdexcept>
#include <string>

#include "history/HistoryUnavailable.h"

namespace history {

// A failed SQLite call: its result code (extended), SQLite's message and the errno value of the
// system call that failed, if one did.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message, int system_error = 0)
      : std::runtime_error(message), code_(code), system_error_(system_error) {}
  int Code() const { return code_; }
  int PrimaryCode() const { return code_ & 0xff; }
  // The file is not a database, or its pages do not hold together.
  bool MeansDamaged() const;
  // Another connection holds the lock: the same call may succeed a moment later.
  bool MeansLocked() const;
  Unavailability Reason() const;

 private:
  int code_;
  int system_error_;
};

}  // namespace history
