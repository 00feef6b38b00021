// The chooser of a window made without one.
#include "lesson/TaskChooser.h"

namespace {

class NeverChooses : public TaskChooser {
 public:
  std::optional<ChosenTask> NextTask(std::string_view, int32_t) override { return std::nullopt; }
};

}  // namespace

TaskChooser& LadderOnly() {
  static NeverChooses chooser;
  return chooser;
}
