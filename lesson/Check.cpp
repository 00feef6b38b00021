// Judging the typed sum, with its sounds, the point and the start of the smiley's fall; and the help.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "history/MistakeKind.h"
#include "lesson/Sounds.h"
#include "lesson/USum.h"

namespace {

constexpr int32_t kFallStartTop = 8;
// Task numbers 1..10 have a smiley each; the task after the tenth starts over at the first.
constexpr uint8_t kLastTaskNo = 10;

// A wrong sum is also shown, for a child who cannot hear the sound: a red frame round the sum row's
// boxes for half a second, clear of the sum line above and the carry bar's middle below.
constexpr tk::Rect kSumRowFrame{842, 202, 245, 93};
constexpr int kSumRowFrameThickness = 4;
constexpr int kWrongSumShownMs = 500;

// What a sum column counts: nothing typed counts 0, a typed digit its value.
int32_t ColumnValue(const tk::Label* sum_label) {
  const std::string& caption = sum_label->Caption();
  int32_t value = 0;
  std::from_chars(caption.data(), caption.data() + caption.size(), value);
  return value;
}

// Every box is read, the ten-thousands too: no task's sum reaches them, so a digit there makes the
// answer wrong, as the child and a teacher see it.
int32_t ReadEnteredSum(const TFSum& window) {
  int32_t sum = 10000 * ColumnValue(window.LSuDT);
  sum += 1000 * ColumnValue(window.LSuT);
  sum += 100 * ColumnValue(window.LSuS);
  sum += 10 * ColumnValue(window.LSuD);
  sum += ColumnValue(window.LSuE);
  return sum;
}

// The sum row as the child sees it, ten-thousands first, for the history.
std::string ShownBoxes(const TFSum& window) {
  std::string boxes;
  for (const tk::Label* box : {window.LSuDT, window.LSuT, window.LSuS, window.LSuD, window.LSuE}) {
    boxes += box->Caption().empty() ? history::kBlankBox : box->Caption().front();
  }
  return boxes;
}

// A pupil at the top of the range keeps the highest score rather than wrapping round to a negative.
void AddPoint(int32_t& score) {
  if (score < std::numeric_limits<int32_t>::max()) ++score;
}

}  // namespace

void TFSum::ImVvClick(Sender) {
  lesson_.SmileTop = kFallStartTop;
  if (lesson_.TaskNo > kLastTaskNo) lesson_.TaskNo = 1;
  lesson_.EnteredSum = ReadEnteredSum(*this);

  // A sum of 0 is never accepted; no such task is drawn.
  const bool right = lesson_.S1 + lesson_.S2 == lesson_.EnteredSum && lesson_.RightSum > 0;
  services_.history.Checked(ShownBoxes(*this), right);
  if (!right) {
    services_.sound.PlayAsync(kWrongSound);
    FlashFrame(kSumRowFrame, tk::colors::kRed, kSumRowFrameThickness, kWrongSumShownMs);
    Timer1->SetEnabled(false);
    return;
  }

  // The timer is on before the sound, but its ticks wait until this handler has returned.
  Timer1->SetEnabled(true);
  ImT->SetVisible(false);
  ImVv->SetEnabled(false);
  // Whether help was used in this task shows only in the help line, shown until the next task.
  const bool point_given = !LbHelp->Visible();
  services_.history.TaskSolved(point_given);
  if (!point_given) {
    services_.sound.PlayToEnd(kRightWithHelpSound);
  } else {
    services_.sound.PlayToEnd(kRightSound);
    AddPoint(lesson_.Score);
  }
  DisableKeypad();
  HideSmile();
  ShowSmile();
}

void TFSum::ImHalpClick(Sender) {
  services_.history.HelpShown();
  LbHelp->SetVisible(true);
  LbHelp->SetCaption("  " + std::to_string(lesson_.S1) + " + " + std::to_string(lesson_.S2) + " = " +
                     std::to_string(lesson_.RightSum));
}
