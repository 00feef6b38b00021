// Wiping the worksheet and drawing a new task whose size grows with the pupil's score.
#include <cstdint>
#include <string>

#include "lesson/LadderDraw.h"
#include "lesson/Pupils.h"
#include "lesson/USum.h"

namespace {

// One addend's labels and fields, so that both addends are shown by the same steps.
struct Addend {
  tk::Label* units_label;
  tk::Label* tens_label;
  tk::Label* hundreds_label;
  uint8_t* units;
  uint8_t* tens;
  uint8_t* hundreds;
  int32_t* value;
  int32_t hundreds_above_score;
};

// Shows a drawn addend without leading zeros. A hundreds digit that was not drawn keeps its field as
// it was.
void ShowAddend(const Addend& addend, int32_t value, int32_t score) {
  *addend.value = value;
  *addend.units = static_cast<uint8_t>(value % 10);
  *addend.tens = static_cast<uint8_t>(value / 10 % 10);
  if (ladder::DrawsHundreds(score, addend.hundreds_above_score))
    *addend.hundreds = static_cast<uint8_t>(value / 100);
  addend.units_label->SetCaption(std::to_string(value % 10));
  addend.tens_label->SetCaption(value < 10 ? "" : std::to_string(value / 10 % 10));
  addend.hundreds_label->SetCaption(value < 100 ? "" : std::to_string(value / 100));
}

}  // namespace

void TFSum::ClearDigits() {
  lesson_.EnteredSum = 0;
  lesson_.FilledS = false;
  lesson_.FilledT = false;
  lesson_.FilledDT = false;
  lesson_.SelColumn = SumColumn::kNone;
  for (tk::Label* digit :
       {LSuDT, LSuT, LSuS, LSuD, LSuE, LS1T, LS1S, LS1D, LS1E, LS2T, LS2S, LS2D, LS2E}) {
    digit->SetCaption("");
  }
}

// A chosen task keeps the ladder's rules for the pupil's score, or the ladder draws one after all.
ChosenTask TFSum::ChooseOrDraw() {
  const pupils::Pupil* pupil = pupils::PupilNumbered(lesson_.Pupil);
  if (pupil) {
    const std::optional<ChosenTask> chosen = services_.tasks.NextTask(pupil->code, lesson_.Score);
    if (chosen && ladder::FitsLadder(chosen->first, chosen->second, lesson_.Score)) return *chosen;
  }
  // A task of 0 + 0 has the sum 0, which the answer check never accepts: the child would be stuck in
  // it with no way on. So the ladder draws it again, all of it, which keeps every other task as likely
  // as before.
  auto next = [this](int range) { return services_.random.Next(range); };
  const auto [first, second] = ladder::DrawTask(lesson_.Score, next);
  return {first, second, history::TaskReason::kDrawn};
}

void TFSum::MakeTask() {
  const auto [first, second, reason] = ChooseOrDraw();
  task_reason_ = reason;
  ShowAddend({LS1E, LS1D, LS1S, &lesson_.S1E, &lesson_.S1D, &lesson_.S1S, &lesson_.S1,
              ladder::kFirstHundredsAboveScore},
             first, lesson_.Score);
  ShowAddend({LS2E, LS2D, LS2S, &lesson_.S2E, &lesson_.S2D, &lesson_.S2S, &lesson_.S2,
              ladder::kSecondHundredsAboveScore},
             second, lesson_.Score);
  lesson_.RightSum = first + second;
}
