// The reward: the task's smiley falling into the chest, tick by tick, and the score label on the chest.
#include <array>
#include <cstdint>
#include <string>

#include "lesson/USum.h"

namespace {

constexpr int32_t kFallStep = 2;
// A tick moves the smiley only while it has not passed this top.
constexpr int32_t kMoveLimitTop = 600;
// A smiley whose top has passed this row reaches the chest's slot: it is hidden as if it had dropped
// through, while the fall runs on to its end.
constexpr int32_t kHideAfterTop = 573;
constexpr int32_t kFallEndAfterTop = 600;

// The score label moves left as the number grows, to stay roughly over the middle of the chest.
constexpr int kScoreLeftTwoDigits = 1273;
constexpr int kScoreLeftThreeDigits = 1265;

// The smiley of a task number 1..10; none for any other number (0 before the first task, 11).
tk::Picture* SmileOfTask(const TFSum& window, uint8_t task_no) {
  const std::array<tk::Picture*, 10> smiles = {window.ImS1, window.ImS2, window.ImS3, window.ImS4,
                                               window.ImS5, window.ImS6, window.ImS7, window.ImS8,
                                               window.ImS9, window.ImS10};
  if (task_no < 1 || task_no > static_cast<int>(smiles.size())) return nullptr;
  return smiles[task_no - 1];
}

}  // namespace

void TFSum::ShowSmile() {
  tk::Picture* smile = SmileOfTask(*this, lesson_.TaskNo);
  if (!smile) return;
  smile->SetVisible(true);
  smile->SetTop(lesson_.SmileTop);
  smile->SetLeft(lesson_.SmileLeft);
}

void TFSum::HideSmile() {
  if (tk::Picture* smile = SmileOfTask(*this, lesson_.TaskNo)) smile->SetVisible(false);
}

void TFSum::ShowScore() {
  // Nothing moves the label back to the right: a score only grows during a run.
  if (lesson_.Score > 9) LBall->SetLeft(kScoreLeftTwoDigits);
  if (lesson_.Score > 99) LBall->SetLeft(kScoreLeftThreeDigits);
  std::string caption = " ";
  caption += std::to_string(lesson_.Score);
  caption += " ";
  LBall->SetCaption(caption);
  // A number of ten digits, or a negative one that never moved the label, would run past the screen's
  // right edge: such a label ends at the edge instead.
  const int window_right = GetSize().width;
  if (LBall->Bounds().Right() > window_right) LBall->SetLeft(window_right - LBall->Width());
}

// The three tests run one after the other, each on what the step before it left.
void TFSum::AnSmile(Sender) {
  if (lesson_.SmileTop <= kMoveLimitTop) {
    lesson_.SmileTop += kFallStep;
    ShowSmile();
  }
  if (lesson_.SmileTop > kHideAfterTop) HideSmile();
  if (lesson_.SmileTop > kFallEndAfterTop) {
    Timer1->SetEnabled(false);
    ShowScore();
    ImUp->SetVisible(true);
    ImDwn->SetVisible(true);
    ImContin->SetVisible(true);
    ImSnd->SetEnabled(false);
  }
}
