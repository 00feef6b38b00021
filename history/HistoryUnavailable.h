// Why the history cannot be kept or read: a reason a report can word for a parent, and one line.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "history/Obstacle.h"

namespace history {

enum class Unavailability {
  kNotAFile,     // a folder, FIFO, socket or device stands at the history's name
  kPlantedLink,  // a link another user may have planted, or a link at one of the history's own files
  kNoAccess,     // the file or its folder may not be read (or, to record, written) by this user
  kReadOnly,     // the file, its companions or its folder may not be written (recording only)
  kLocked,       // another program holds the history locked for longer than the wait
  kDamaged,      // not a database, or its pages do not hold together
  kNewer,        // written by a newer version of the program
  kForeign,      // another program's database
  kFault,        // anything else: the disk, memory or the system failed
};

// The reason and one line on stderr (English, with the file's name); the history is left as it was.
class HistoryUnavailable : public std::runtime_error {
 public:
  HistoryUnavailable(Unavailability reason, const std::string& line,
                     std::optional<Obstacle> obstacle = std::nullopt)
      : std::runtime_error(line), reason_(reason), obstacle_(std::move(obstacle)) {}
  Unavailability Reason() const { return reason_; }
  // The file that must be removed before the history can be used again, where one is to blame.
  const std::optional<Obstacle>& Blocker() const { return obstacle_; }

 private:
  Unavailability reason_;
  std::optional<Obstacle> obstacle_;
};

// The reason an errno value of a failed open or stat stands for.
Unavailability UnavailabilityOfErrno(int error);

}  // namespace history
