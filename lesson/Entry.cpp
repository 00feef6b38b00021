// Writing the sum: selecting a sum column, typing a digit into it with its carry mark, erasing.
#include <string>

#include "lesson/Sounds.h"
#include "lesson/USum.h"

namespace {

// Left edges of the sum labels, where the column pointer and the carry mark stand under a column.
constexpr int kColumnELeft = 1040;
constexpr int kColumnDLeft = 992;
constexpr int kColumnSLeft = 944;
constexpr int kColumnTLeft = 896;
constexpr int kColumnDTLeft = 848;

// The column pointer stands under the selected column.
void SelectColumn(LessonState& lesson, tk::Picture* pointer, SumColumn column, int pointer_left) {
  pointer->SetLeft(pointer_left);
  pointer->SetVisible(true);
  lesson.SelColumn = column;
}

// There is one carry mark: it moves under the column that received the latest carry.
void ShowCarryMark(tk::Label* mark, int left) {
  mark->SetLeft(left);
  mark->SetVisible(true);
}

void WriteRedDigit(tk::Label* sum_label, const std::string& digit) {
  sum_label->SetTextColor(tk::colors::kRed);
  sum_label->SetCaption(digit);
}

}  // namespace

void TFSum::LSuEClick(Sender) { SelectColumn(lesson_, ImT, SumColumn::E, kColumnELeft); }
void TFSum::LSuDClick(Sender) { SelectColumn(lesson_, ImT, SumColumn::D, kColumnDLeft); }
void TFSum::LSuSClick(Sender) { SelectColumn(lesson_, ImT, SumColumn::S, kColumnSLeft); }
void TFSum::LSuTClick(Sender) { SelectColumn(lesson_, ImT, SumColumn::T, kColumnTLeft); }
void TFSum::LSuDTClick(Sender) { SelectColumn(lesson_, ImT, SumColumn::DT, kColumnDTLeft); }

void TFSum::Ik0Click(Sender) { TypeDigit(0); }
void TFSum::Ik1Click(Sender) { TypeDigit(1); }
void TFSum::Ik2Click(Sender) { TypeDigit(2); }
void TFSum::Ik3Click(Sender) { TypeDigit(3); }
void TFSum::Ik4Click(Sender) { TypeDigit(4); }
void TFSum::Ik5Click(Sender) { TypeDigit(5); }
void TFSum::Ik6Click(Sender) { TypeDigit(6); }
void TFSum::Ik7Click(Sender) { TypeDigit(7); }
void TFSum::Ik8Click(Sender) { TypeDigit(8); }
void TFSum::Ik9Click(Sender) { TypeDigit(9); }

// The digit is written before the carry test, and the test looks only at the addends and the pending
// carry: the mark shows on the first digit typed into an overflowing column, right or wrong.
void TFSum::TypeDigit(int digit) {
  const std::string caption = std::to_string(digit);
  switch (lesson_.SelColumn) {
    case SumColumn::E:
      WriteRedDigit(LSuE, caption);
      if (lesson_.S1E + lesson_.S2E > 9) {
        ShowCarryMark(LUm, kColumnDLeft);
        lesson_.CarryD = 1;
      }
      break;
    case SumColumn::D:
      WriteRedDigit(LSuD, caption);
      if (lesson_.S1D + lesson_.S2D + lesson_.CarryD > 9) {
        ShowCarryMark(LUm, kColumnSLeft);
        lesson_.CarryS = 1;
      }
      lesson_.CarryD = 0;
      break;
    case SumColumn::S:
      WriteRedDigit(LSuS, caption);
      lesson_.FilledS = true;
      // A carry out of the hundreds is only shown: the thousands column has no carry test.
      if (lesson_.S1S + lesson_.S2S + lesson_.CarryS > 9) ShowCarryMark(LUm, kColumnTLeft);
      lesson_.CarryS = 0;
      break;
    case SumColumn::T:
      LSuT->SetCaption(caption);
      lesson_.FilledT = true;
      break;
    case SumColumn::DT:
      LSuDT->SetCaption(caption);
      lesson_.FilledDT = true;
      break;
    case SumColumn::kNone:
      break;
  }
  // Only a hidden pointer tells the child off: with the pointer shown but no column selected (a new
  // task cleared the selection) the key quietly does nothing.
  if (!ImT->Visible()) services_.sound.PlayAsync(kWrongSound);
}

// A digit can be erased only while no column to its left holds a typed digit, so several filled
// columns are erased from the left.
void TFSum::ImSndClick(Sender) {
  switch (lesson_.SelColumn) {
    case SumColumn::D:
      if (!lesson_.FilledS && !lesson_.FilledT && !lesson_.FilledDT) LSuD->SetCaption("");
      break;
    case SumColumn::S:
      if (!lesson_.FilledT && !lesson_.FilledDT) {
        LSuS->SetCaption("");
        lesson_.FilledS = false;
      }
      break;
    case SumColumn::T:
      if (!lesson_.FilledDT) {
        LSuT->SetCaption("");
        lesson_.FilledT = false;
      }
      break;
    case SumColumn::DT:
      LSuDT->SetCaption("");
      lesson_.FilledDT = false;
      break;
    case SumColumn::E:
      // The units follow the same rule. Column D keeps no flag of its own; its label shows a typed
      // digit exactly when it holds one, since every task starts with it blank.
      if (LSuD->Caption().empty() && !lesson_.FilledS && !lesson_.FilledT && !lesson_.FilledDT) {
        LSuE->SetCaption("");
      }
      break;
    case SumColumn::kNone:
      break;
  }
}
