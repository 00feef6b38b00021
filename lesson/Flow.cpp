// The lesson's screens: from the operation menu to the pupil, the worksheet, and from task to task.
#include "app/USum.h"

#include <initializer_list>

namespace {

// The sum line under the second addend, painted once onto the window's own surface.
constexpr int kSumLineLeft = 820;
constexpr int kSumLineRight = 1110;
constexpr int kSumLineTop = 192;
constexpr int kSumLineBottom = 199;

}  // namespace

void TFSum::ImSumClick(Sender) {
  FSum->ImA->SetVisible(true);
  FSum->ImE->SetVisible(true);
  FSum->ImSum->SetEnabled(false);
  FSum->ImMin->SetVisible(false);
  FSum->ImUmn->SetVisible(false);
  FSum->ImDelen->SetVisible(false);
}

void TFSum::ImAClick(Sender) { ChoosePupil(FSum->ImE, FSum->ImA, 1); }

void TFSum::ImEClick(Sender) { ChoosePupil(FSum->ImA, FSum->ImE, 2); }

void TFSum::ChoosePupil(tk::Picture* other, tk::Picture* chosen, uint8_t pupil) {
  other->SetVisible(false);
  chosen->SetEnabled(false);
  lesson_.Pupil = pupil;
  LoadScore();
  ShowKeypad();
  ShowWorksheet();
  ShowScore();
  FSum->ImSunduk->SetVisible(true);
  FSum->LBall->SetVisible(true);
}

void TFSum::ShowKeypad() {
  for (tk::Picture* key : {FSum->Ik0, FSum->Ik1, FSum->Ik2, FSum->Ik3, FSum->Ik4, FSum->Ik5, FSum->Ik6,
                           FSum->Ik7, FSum->Ik8, FSum->Ik9, FSum->ImVv, FSum->ImSnd, FSum->ImHalp}) {
    key->SetVisible(true);
  }
}

void TFSum::ShowWorksheet() {
  FSum->LPlus->SetVisible(true);
  tk::WindowSurface& surface = FSum->Surface();
  surface.SetPenColor(tk::colors::kYellow);
  surface.MoveTo(kSumLineLeft, kSumLineTop);
  surface.LineTo(kSumLineRight, kSumLineTop);
  surface.LineTo(kSumLineRight, kSumLineBottom);
  surface.LineTo(kSumLineLeft, kSumLineBottom);
  surface.LineTo(kSumLineLeft, kSumLineTop);
  surface.SetBrushColor(tk::colors::kYellow);
  surface.FloodFill(kSumLineLeft + 2, kSumLineTop + 2, tk::colors::kYellow, tk::FloodFillMode::kBorder);
  for (tk::Component* caption : std::initializer_list<tk::Component*>{
           FSum->Im1S, FSum->L1Slag, FSum->Im2S, FSum->L2Slag, FSum->ImSU, FSum->LSum}) {
    caption->SetVisible(true);
  }
  FSum->ImZd->SetVisible(true);
}

void TFSum::EnableKeypad() {
  for (tk::Picture* key : {FSum->Ik0, FSum->Ik1, FSum->Ik2, FSum->Ik3, FSum->Ik4, FSum->Ik5, FSum->Ik6,
                           FSum->Ik7, FSum->Ik8, FSum->Ik9, FSum->ImVv, FSum->ImSnd, FSum->ImHalp}) {
    key->SetEnabled(true);
  }
}

void TFSum::DisableKeypad() {
  for (tk::Picture* key : {FSum->Ik0, FSum->Ik1, FSum->Ik2, FSum->Ik3, FSum->Ik4, FSum->Ik5, FSum->Ik6,
                           FSum->Ik7, FSum->Ik8, FSum->Ik9, FSum->ImVv, FSum->ImHalp, FSum->ImSnd}) {
    key->SetEnabled(false);
  }
}

void TFSum::ImZdClick(Sender) {
  lesson_.TaskNo += 1;
  EnableKeypad();
  HideSmile();
  ShowSmile();
  for (tk::Component* shown_before : std::initializer_list<tk::Component*>{
           FSum->LbHelp, FSum->L1Slag, FSum->Im1S, FSum->L2Slag, FSum->Im2S, FSum->LSum, FSum->ImSU}) {
    shown_before->SetVisible(false);
  }
  DrawNewTask();
}

void TFSum::ImContinClick(Sender) {
  lesson_.TaskNo += 1;
  for (tk::Component* shown_before : std::initializer_list<tk::Component*>{
           FSum->LbHelp, FSum->LUm, FSum->L1Slag, FSum->Im1S, FSum->L2Slag, FSum->Im2S, FSum->LSum,
           FSum->ImSU}) {
    shown_before->SetVisible(false);
  }
  DrawNewTask();
  for (tk::Picture* continue_group : {FSum->ImContin, FSum->ImUp, FSum->ImDwn}) {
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
  FSum->ImZd->SetEnabled(false);
  lesson_.CarryD = 0;
  lesson_.CarryS = 0;
  ClearDigits();
  MakeTask();
}
