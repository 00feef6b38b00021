// The stored description of the main window: the table of its 81 components.
#include "lesson/StoredDescription.h"

namespace {

using tk::colors::kGreen;
using tk::colors::kNavy;
using tk::colors::kPurple;
using tk::colors::kRed;
using tk::colors::kSilver;
using tk::colors::kYellow;
using Click = ClickHandler;

constexpr tk::FontSpec kDigitFont{64, false};
constexpr tk::FontSpec kCaptionFont{27, true};

tk::LabelStyle DigitBox(tk::Color ink) { return {kDigitFont, ink, kSilver, false}; }
constexpr tk::LabelStyle kRowCaption{kCaptionFont, kYellow, kGreen, true};
constexpr tk::LabelStyle kPlusSign{{64, true}, kYellow, kGreen, true};
constexpr tk::LabelStyle kHelpLine{{48, true}, kRed, tk::colors::kWindow, false};
constexpr tk::LabelStyle kScoreLabel{kCaptionFont, kRed, tk::colors::kButtonShadow, true};
constexpr tk::LabelStyle kCarryMark{kCaptionFont, kRed, kRed, false};

// A picture button, shown or hidden, with its pressed look.
ComponentRow Button(const char* name, PictureButtonSlot slot, tk::Rect r, bool visible, bool enabled,
                    Click click, PictureSlot pressed_look) {
  return {name, r, visible, enabled, PictureButtonRow{slot, pressed_look}, click};
}
// A picture that only a reward shows: the smileys, and the continue button (a click, no pressed look)
// and its arrows shown once the fall ends.
ComponentRow RewardPicture(const char* name, PictureSlot slot, tk::Rect r, Click click = nullptr) {
  return {name, r, false, true, PictureRow{slot, true}, click};
}
// A picture without handlers.
ComponentRow Picture(const char* name, PictureSlot slot, tk::Rect r, bool visible = false) {
  return {name, r, visible, true, PictureRow{slot}};
}
ComponentRow Label(const char* name, LabelSlot slot, tk::Rect r, bool visible, const char* caption,
                   tk::LabelStyle style, Click click = nullptr) {
  return {name, r, visible, true, LabelRow{slot, caption, style}, click};
}

}  // namespace

std::vector<ComponentRow> StoredDescription() {
  using F = TFSum;
  return {
      // Ik7: the key 7 of the keypad.
      Button("Ik7", &F::Ik7, {904, 352, 57, 57}, false, false, &F::Ik7Click, &F::IkD7),
      // Ik8: the key 8.
      Button("Ik8", &F::Ik8, {960, 352, 57, 57}, false, false, &F::Ik8Click, &F::IkD8),
      // Ik9: the key 9.
      Button("Ik9", &F::Ik9, {1016, 352, 57, 57}, false, false, &F::Ik9Click, &F::IkD9),
      // Ik4: the key 4.
      Button("Ik4", &F::Ik4, {904, 408, 57, 57}, false, false, &F::Ik4Click, &F::IkD4),
      // Ik5: the key 5.
      Button("Ik5", &F::Ik5, {960, 408, 57, 57}, false, false, &F::Ik5Click, &F::IkD5),
      // Ik6: the key 6.
      Button("Ik6", &F::Ik6, {1016, 408, 57, 57}, false, false, &F::Ik6Click, &F::IkD6),
      // Ik1: the key 1.
      Button("Ik1", &F::Ik1, {904, 464, 57, 57}, false, false, &F::Ik1Click, &F::IkD1),
      // Ik2: the key 2.
      Button("Ik2", &F::Ik2, {960, 464, 57, 57}, false, false, &F::Ik2Click, &F::IkD2),
      // Ik3: the key 3.
      Button("Ik3", &F::Ik3, {1016, 464, 57, 57}, false, false, &F::Ik3Click, &F::IkD3),
      // Ik0: the key 0.
      Button("Ik0", &F::Ik0, {904, 520, 57, 57}, false, false, &F::Ik0Click, &F::IkD0),
      // IkD0: the key 0 held down.
      Picture("IkD0", &F::IkD0, {904, 520, 57, 57}),
      // IkD1: the key 1 held down.
      Picture("IkD1", &F::IkD1, {904, 464, 57, 57}),
      // IkD4: the key 4 held down.
      Picture("IkD4", &F::IkD4, {904, 408, 57, 57}),
      // IkD7: the key 7 held down.
      Picture("IkD7", &F::IkD7, {904, 352, 57, 57}),
      // IkD2: the key 2 held down.
      Picture("IkD2", &F::IkD2, {960, 464, 57, 57}),
      // IkD5: the key 5 held down.
      Picture("IkD5", &F::IkD5, {960, 408, 57, 57}),
      // IkD8: the key 8 held down.
      Picture("IkD8", &F::IkD8, {960, 352, 57, 57}),
      // IkD3: the key 3 held down.
      Picture("IkD3", &F::IkD3, {1016, 464, 57, 57}),
      // IkD6: the key 6 held down.
      Picture("IkD6", &F::IkD6, {1016, 408, 57, 57}),
      // IkD9: the key 9 held down.
      Picture("IkD9", &F::IkD9, {1016, 352, 57, 57}),
      // ImVv: the «ВВОД» button that checks the sum.
      Button("ImVv", &F::ImVv, {904, 576, 177, 57}, false, false, &F::ImVvClick, &F::ImDVv),
      // ImA: the girl's head, choosing her (AS.txt).
      Button("ImA", &F::ImA, {8, 128, 65, 65}, false, true, &F::ImAClick, &F::ImDA),
      // ImDA: the girl's head held down.
      Picture("ImDA", &F::ImDA, {8, 130, 65, 65}),
      // ImE: the boy's head, choosing him (ES.txt).
      Button("ImE", &F::ImE, {8, 200, 65, 65}, false, true, &F::ImEClick, &F::ImDE),
      // ImDE: the boy's head held down.
      Picture("ImDE", &F::ImDE, {8, 202, 65, 65}),
      // ImDVv: the «ВВОД» button held down.
      Picture("ImDVv", &F::ImDVv, {904, 576, 177, 57}),
      // ImSum: the «СЛОЖЕНИЕ» button, the one operation that starts a lesson.
      Button("ImSum", &F::ImSum, {8, 296, 265, 57}, true, true, &F::ImSumClick, &F::ImDSum),
      // ImMin: the «ВЫЧИТАНИЕ» button, shown but without a handler.
      Picture("ImMin", &F::ImMin, {8, 352, 273, 57}, true),
      // ImUmn: the «УМНОЖЕНИЕ» button, shown but without a handler.
      Picture("ImUmn", &F::ImUmn, {8, 408, 273, 57}, true),
      // ImDelen: the «ДЕЛЕНИЕ» button, shown but without a handler.
      Picture("ImDelen", &F::ImDelen, {8, 464, 273, 57}, true),
      // ImDSum: the «СЛОЖЕНИЕ» button held down.
      Picture("ImDSum", &F::ImDSum, {8, 296, 273, 57}),
      // ImDMin: the «ВЫЧИТАНИЕ» button held down, never shown.
      Picture("ImDMin", &F::ImDMin, {8, 352, 273, 57}),
      // ImDUmn: the «УМНОЖЕНИЕ» button held down, never shown.
      Picture("ImDUmn", &F::ImDUmn, {8, 408, 273, 57}),
      // ImDDelen: the «ДЕЛЕНИЕ» button held down, never shown.
      Picture("ImDDelen", &F::ImDDelen, {8, 464, 273, 57}),
      // ImSnd: the erase button (a crossed zero) that clears the selected sum box.
      Button("ImSnd", &F::ImSnd, {960, 518, 113, 57}, false, false, &F::ImSndClick, &F::ImDSnd),
      // ImDSnd: the erase button held down.
      Picture("ImDSnd", &F::ImDSnd, {960, 520, 113, 57}),
      // LS1T: the first addend's thousands box (navy digit).
      Label("LS1T", &F::LS1T, {896, 8, 41, 81}, true, "0", DigitBox(kNavy)),
      // LS1S: the first addend's hundreds box.
      Label("LS1S", &F::LS1S, {944, 8, 41, 81}, true, "0", DigitBox(kNavy)),
      // LS1D: the first addend's tens box.
      Label("LS1D", &F::LS1D, {992, 8, 41, 81}, true, "0", DigitBox(kNavy)),
      // LS1E: the first addend's units box.
      Label("LS1E", &F::LS1E, {1040, 8, 41, 81}, true, "0", DigitBox(kNavy)),
      // LS2T: the second addend's thousands box (purple digit).
      Label("LS2T", &F::LS2T, {896, 104, 41, 81}, true, "0", DigitBox(kPurple)),
      // LS2S: the second addend's hundreds box.
      Label("LS2S", &F::LS2S, {944, 104, 41, 81}, true, "0", DigitBox(kPurple)),
      // LS2D: the second addend's tens box.
      Label("LS2D", &F::LS2D, {992, 104, 41, 81}, true, "0", DigitBox(kPurple)),
      // LS2E: the second addend's units box.
      Label("LS2E", &F::LS2E, {1040, 104, 41, 81}, true, "0", DigitBox(kPurple)),
      // LSuDT: the sum's ten-thousands box (red digit), selected by a click.
      Label("LSuDT", &F::LSuDT, {848, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuDTClick),
      // LSuT: the sum's thousands box.
      Label("LSuT", &F::LSuT, {896, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuTClick),
      // LSuS: the sum's hundreds box.
      Label("LSuS", &F::LSuS, {944, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuSClick),
      // LSuD: the sum's tens box.
      Label("LSuD", &F::LSuD, {992, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuDClick),
      // LSuE: the sum's units box.
      Label("LSuE", &F::LSuE, {1040, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuEClick),
      // LPlus: the yellow plus sign between the addends.
      Label("LPlus", &F::LPlus, {840, 56, 52, 77}, false, "+", kPlusSign),
      // ImHalp: the «ПОМОЩЬ» button that shows the whole equation.
      Button("ImHalp", &F::ImHalp, {904, 640, 177, 57}, false, false, &F::ImHalpClick, &F::ImDHelp),
      // ImDHelp: the «ПОМОЩЬ» button held down.
      Picture("ImDHelp", &F::ImDHelp, {904, 640, 177, 57}),
      // Im1S: the yellow triangle pointing at the first addend's row.
      Picture("Im1S", &F::Im1S, {736, 24, 57, 57}),
      // Im2S: the yellow triangle pointing at the second addend's row.
      Picture("Im2S", &F::Im2S, {736, 120, 57, 57}),
      // ImSU: the yellow triangle pointing at the sum row.
      Picture("ImSU", &F::ImSU, {736, 216, 57, 57}),
      // L1Slag: the caption «ПЕРВОЕ  СЛАГАЕМОЕ» of the first row.
      Label("L1Slag", &F::L1Slag, {424, 34, 298, 33}, false, "ПЕРВОЕ  СЛАГАЕМОЕ", kRowCaption),
      // L2Slag: the caption «ВТОРОЕ  СЛАГАЕМОЕ» of the second row.
      Label("L2Slag", &F::L2Slag, {424, 130, 298, 33}, false, "ВТОРОЕ  СЛАГАЕМОЕ", kRowCaption),
      // LSum: the caption «СУММА» of the sum row.
      Label("LSum", &F::LSum, {616, 226, 102, 33}, false, "СУММА", kRowCaption),
      // ImZd: the «ЗАДАНИЕ» button that draws the first task.
      Button("ImZd", &F::ImZd, {280, 296, 265, 57}, false, true, &F::ImZdClick, &F::ImDZd),
      // ImDZd: the «ЗАДАНИЕ» button held down.
      Picture("ImDZd", &F::ImDZd, {280, 296, 265, 57}),
      // LbHelp: the help line «a + b = sum» in red on white under the worksheet.
      Label("LbHelp", &F::LbHelp, {360, 640, 537, 57}, false, "", kHelpLine),
      // ImT: the small triangle under the selected sum box.
      Picture("ImT", &F::ImT, {1040, 296, 41, 41}),
      // ImContin: the «ДАЛЬШЕ» button over «ЗАДАНИЕ» after a reward, drawing the next task.
      RewardPicture("ImContin", &F::ImContin, {280, 296, 265, 57}, &F::ImContinClick),
      // ImDwn: the triangle pointing down at «ДАЛЬШЕ», shown after a reward.
      RewardPicture("ImDwn", &F::ImDwn, {376, 232, 57, 57}),
      // ImUp: the triangle pointing up at «ДАЛЬШЕ», shown after a reward.
      RewardPicture("ImUp", &F::ImUp, {376, 360, 57, 57}),
      // ImSunduk: the treasure chest at the bottom right that the smileys drop into.
      Picture("ImSunduk", &F::ImSunduk, {1240, 608, 113, 89}),
      // LBall: the score in red on grey over the chest.
      Label("LBall", &F::LBall, {1280, 646, 33, 33}, false, " 0 ", kScoreLabel),
      // ImS1: the smiley of task 1, falling into the chest.
      RewardPicture("ImS1", &F::ImS1, {1096, 8, 41, 41}),
      // ImS2: the smiley of task 2.
      RewardPicture("ImS2", &F::ImS2, {1104, 16, 41, 41}),
      // ImS3: the smiley of task 3.
      RewardPicture("ImS3", &F::ImS3, {1112, 24, 41, 41}),
      // ImS4: the smiley of task 4.
      RewardPicture("ImS4", &F::ImS4, {1120, 32, 41, 41}),
      // ImS5: the smiley of task 5.
      RewardPicture("ImS5", &F::ImS5, {1128, 40, 41, 41}),
      // ImS6: the smiley of task 6.
      RewardPicture("ImS6", &F::ImS6, {1136, 48, 41, 41}),
      // ImS7: the smiley of task 7.
      RewardPicture("ImS7", &F::ImS7, {1144, 56, 41, 41}),
      // ImS8: the smiley of task 8.
      RewardPicture("ImS8", &F::ImS8, {1152, 64, 41, 41}),
      // ImS9: the smiley of task 9.
      RewardPicture("ImS9", &F::ImS9, {1160, 72, 41, 41}),
      // ImS10: the smiley of task 10.
      RewardPicture("ImS10", &F::ImS10, {1168, 80, 41, 41}),
      // ImS11: a smiley of its own that is never shown.
      Picture("ImS11", &F::ImS11, {1176, 88, 41, 41}),
      // LUm: the red bar under a sum box that marks a carry.
      Label("LUm", &F::LUm, {848, 288, 41, 9}, false, "", kCarryMark),
      // Button1: the «ВЫХОД» push button at the top left that saves and asks to end.
      {"Button1", {8, 16, 57, 17}, true, true, ButtonRow{&F::Button1, "ВЫХОД"}, &F::Button1Click},
      // Timer1: the 10 ms timer of the smiley's fall (nothing on screen).
      {"Timer1", {}, false, false, TimerRow{&F::Timer1, 10, &F::AnSmile}},
  };
}

bool ShownOnlyInReward(const ComponentRow& row) {
  const auto* picture = std::get_if<PictureRow>(&row.kind);
  return picture && picture->only_in_reward;
}
