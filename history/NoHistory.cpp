// The recorder of a window without a history.
#include "history/Recorder.h"

namespace history {
namespace {

class NothingKept : public Recorder {
 public:
  void PupilChosen(std::string_view, bool) override {}
  void TaskShown(int32_t, int32_t, int32_t, TaskReason) override {}
  void Checked(std::string_view, bool) override {}
  void HelpShown() override {}
  void TaskSolved(bool) override {}
};

}  // namespace

Recorder& NoHistory() {
  static NothingKept nothing;
  return nothing;
}

}  // namespace history
