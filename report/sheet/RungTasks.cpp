// The tasks of a score read off the ladder's own draw: each draw of a digit is one place of a number
// in mixed radix, so the ladder's rules are never written out twice.
#include "report/sheet/RungTasks.h"

#include "lesson/LadderDraw.h"

namespace report {
namespace {

// Multiplies the ranges the draw asks for and answers 0 each time.
class RangeCounter {
 public:
  int operator()(int range) {
    count_ *= range;
    return 0;
  }
  int64_t Count() const { return count_; }

 private:
  int64_t count_ = 1;
};

// Answers each draw with the next place of `number`, units first.
class PlacesOf {
 public:
  explicit PlacesOf(int64_t number) : rest_(number) {}
  int operator()(int range) {
    const int place = static_cast<int>(rest_ % range);
    rest_ /= range;
    return place;
  }

 private:
  int64_t rest_;
};

int64_t AddendCount(int32_t score, int32_t hundreds_above_score) {
  RangeCounter counter;
  ladder::DrawAddend(score, hundreds_above_score, counter);
  return counter.Count();
}

int32_t AddendAt(int32_t score, int32_t hundreds_above_score, int64_t index) {
  PlacesOf places(index);
  return ladder::DrawAddend(score, hundreds_above_score, places);
}

}  // namespace

RungTasks::RungTasks(int32_t score)
    : score_(score),
      first_addends_(AddendCount(score, ladder::kFirstHundredsAboveScore)),
      second_addends_(AddendCount(score, ladder::kSecondHundredsAboveScore)) {}

std::optional<PracticeTask> RungTasks::At(int64_t index) const {
  const PracticeTask task{AddendAt(score_, ladder::kFirstHundredsAboveScore, index / second_addends_),
                          AddendAt(score_, ladder::kSecondHundredsAboveScore, index % second_addends_)};
  if (task.first + task.second == 0) return std::nullopt;
  return task;
}

}  // namespace report
