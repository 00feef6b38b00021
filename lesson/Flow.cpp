// The lesson's screens: from the operation menu to the pupil, the worksheet, and from task to task.
#include <array>
#include <initializer_list>
#include <string_view>

#include "lesson/Pupils.h"
#include "lesson/USum.h"

namespace {

// The sum line under the second addend, painted once onto the window's own surface.
constexpr int kSumLineLeft = 820;
constexpr int kSumLineRight = 1110;
constexpr int kSumLineTop = 192;
constexpr int kSumLineBottom = 199;

// The pupil as the history names it: the stem of the score file, so history and points agree.
std::string_view HistoryName(uint8_t pupil) { return pupils::PupilNumbered(pupil)->code; }

// The digit keys with the enter, erase and help buttons: shown, enabled and disabled together.
std::array<tk::Picture*, 13> KeypadKeys(const TFSum& window) {
  return {window.Ik0, window.Ik1, window.Ik2, window.Ik3,  window.Ik4,   window.Ik5,   window.Ik6,
          window.Ik7, window.Ik8, window.Ik9, window.ImVv, window.ImSnd, window.ImHalp};
}

}  // namespace

void TFSum::ImSumClick(Sender) {
  ImA->SetVisible(true);
  ImE->SetVisible(true);
  ImSum->SetEnabled(false);
  ImMin->SetVisible(false);
  ImUmn->SetVisible(false);
  ImDelen->SetVisible(false);
}

void TFSum::ImAClick(Sender) { ChoosePupil(ImE, ImA, pupils::kGirl.number); }

void TFSum::ImEClick(Sender) { ChoosePupil(ImA, ImE, pupils::kBoy.number); }

void TFSum::ChoosePupil(tk::Picture* other, tk::Picture* chosen, uint8_t pupil) {
  other->SetVisible(false);
  chosen->SetEnabled(false);
  lesson_.Pupil = pupil;
  bool score_file_read = false;
  try {
    score_file_read = LoadScore();
  } catch (...) {
    services_.history.PupilChosen(HistoryName(pupil), false);
    throw;
  }
  services_.history.PupilChosen(HistoryName(pupil), score_file_read);
  ShowKeypad();
  ShowWorksheet();
  ShowScore();
  ImSunduk->SetVisible(true);
  LBall->SetVisible(true);
}

void TFSum::ShowKeypad() {
  for (tk::Picture* key : KeypadKeys(*this)) key->SetVisible(true);
}

void TFSum::ShowWorksheet() {
  LPlus->SetVisible(true);
  tk::WindowSurface& surface = Surface();
  surface.SetPenColor(tk::colors::kYellow);
  surface.MoveTo(kSumLineLeft, kSumLineTop);
  surface.LineTo(kSumLineRight, kSumLineTop);
  surface.LineTo(kSumLineRight, kSumLineBottom);
  surface.LineTo(kSumLineLeft, kSumLineBottom);
  surface.LineTo(kSumLineLeft, kSumLineTop);
  surface.SetBrushColor(tk::colors::kYellow);
  surface.FloodFill(kSumLineLeft + 2, kSumLineTop + 2, tk::colors::kYellow, tk::FloodFillMode::kBorder);
  for (tk::Component* caption :
       std::initializer_list<tk::Component*>{Im1S, L1Slag, Im2S, L2Slag, ImSU, LSum}) {
    caption->SetVisible(true);
  }
  ImZd->SetVisible(true);
}

void TFSum::EnableKeypad() {
  for (tk::Picture* key : KeypadKeys(*this)) key->SetEnabled(true);
}

void TFSum::DisableKeypad() {
  for (tk::Picture* key : KeypadKeys(*this)) key->SetEnabled(false);
}

void TFSum::ImZdClick(Sender) {
  lesson_.TaskNo += 1;
  EnableKeypad();
  HideSmile();
  ShowSmile();
  for (tk::Component* shown_before :
       std::initializer_list<tk::Component*>{LbHelp, L1Slag, Im1S, L2Slag, Im2S, LSum, ImSU}) {
    shown_before->SetVisible(false);
  }
  DrawNewTask();
}

void TFSum::ImContinClick(Sender) {
  lesson_.TaskNo += 1;
  for (tk::Component* shown_before :
       std::initializer_list<tk::Component*>{LbHelp, LUm, L1Slag, Im1S, L2Slag, Im2S, LSum, ImSU}) {
    shown_before->SetVisible(false);
  }
  DrawNewTask();
  for (tk::Picture* continue_group : {ImContin, ImUp, ImDwn}) {
    continue_group->SetVisible(false);
  }
  EnableKeypad();
}

// What both ways of starting a task do in the same order: the old task forgotten, the task button out of
// use for good, no carry left over, the worksheet wiped and a new task drawn.
void TFSum::DrawNewTask() {
  lesson_.S1 = 0;
  lesson_.S2 = 0;
  lesson_.RightSum = 0;
  ImZd->SetEnabled(false);
  lesson_.CarryD = 0;
  lesson_.CarryS = 0;
  ClearDigits();
  MakeTask();
  services_.history.TaskShown(lesson_.S1, lesson_.S2, lesson_.Score, task_reason_);
}
