// Wiping the worksheet and drawing a new task whose size grows with the pupil's score.
#include <cstdint>
#include <string>

#include "lesson/Ladder.h"
#include "lesson/USum.h"

namespace {

// An addend digit is a draw from 0..8: the digit 9 is never drawn.
constexpr int kDigitDraws = 9;
using ladder::kFirstHundredsAboveScore;
using ladder::kSecondHundredsAboveScore;
using ladder::kZeroUnitsFromScore;

// One addend's labels and fields, so that both addends are drawn by the same steps.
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

// Draws one addend, units first, and shows it without leading zeros. A hundreds digit that is not
// drawn keeps its field as it was.
void DrawAddend(const Addend& addend, int32_t score, tk::RandomSource& random) {
  const int units =
      score < kZeroUnitsFromScore ? 1 + random.Next(kDigitDraws - 1) : random.Next(kDigitDraws);
  addend.units_label->SetCaption(std::to_string(units));
  *addend.value = units;
  *addend.units = static_cast<uint8_t>(units);

  const int tens = random.Next(kDigitDraws);
  addend.tens_label->SetCaption(std::to_string(tens));
  *addend.value += 10 * tens;
  *addend.tens = static_cast<uint8_t>(tens);

  if (score > addend.hundreds_above_score) {
    const int hundreds = random.Next(kDigitDraws);
    addend.hundreds_label->SetCaption(std::to_string(hundreds));
    *addend.value += 100 * hundreds;
    *addend.hundreds = static_cast<uint8_t>(hundreds);
  }

  if (*addend.value < 100) addend.hundreds_label->SetCaption("");
  if (*addend.value < 10) addend.tens_label->SetCaption("");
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

void TFSum::MakeTask() {
  // A task of 0 + 0 has the sum 0, which the answer check never accepts: the child would be stuck in
  // it with no way on. So it is drawn again, all of it, which keeps every other task as likely as
  // before.
  do {
    DrawAddend({LS1E, LS1D, LS1S, &lesson_.S1E, &lesson_.S1D, &lesson_.S1S, &lesson_.S1,
                kFirstHundredsAboveScore},
               lesson_.Score, services_.random);
    DrawAddend({LS2E, LS2D, LS2S, &lesson_.S2E, &lesson_.S2D, &lesson_.S2S, &lesson_.S2,
                kSecondHundredsAboveScore},
               lesson_.Score, services_.random);
    lesson_.RightSum = lesson_.S1 + lesson_.S2;
  } while (lesson_.RightSum == 0);
}
