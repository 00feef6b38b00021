// The stored description of the main window: the table of its 81 components.
#include "app/StoredDescription.h"

namespace {

using tk::colors::kGreen;
using tk::colors::kNavy;
using tk::colors::kPurple;
using tk::colors::kRed;
using tk::colors::kSilver;
using tk::colors::kYellow;
using Click = ClickHandler;

// Builds the window's starting state as plain rows: a name, a rectangle, the visible and enabled
// flags, data for the kind of component and, where there is one, a click handler. Components and
// handlers are given as pointers to members of TFSum, so the table needs no window to exist. The
// start-up preload reads the same rows: it opens each label's font and uses visibility and names
// to choose the pictures to resample early. The small functions below fix what rows of one kind
// have in common, and the shared styles keep related labels alike.
constexpr tk::FontSpec kDigitFont{64, false};
constexpr tk::FontSpec kCaptionFont{27, true};

// Only the ink differs between the digit rows: navy for the LS1 boxes, purple for LS2 and red for
// LSu, all on silver.
tk::LabelStyle DigitBox(tk::Color ink) { return {kDigitFont, ink, kSilver, false}; }
constexpr tk::LabelStyle kRowCaption{kCaptionFont, kYellow, kGreen, true};
constexpr tk::LabelStyle kPlusSign{{64, true}, kYellow, kGreen, true};
constexpr tk::LabelStyle kHelpLine{{48, true}, kRed, tk::colors::kWindow, false};
// Used by LBall, whose box at (1280, 646) lies inside ImSunduk's, which spans x 1240 to 1353 and y
// 608 to 697.
constexpr tk::LabelStyle kScoreLabel{kCaptionFont, kRed, tk::colors::kButtonShadow, true};
// Both colours are red, so a caption would not stand out. LUm, the one row with this style, has an
// empty caption and a box just 9 high, at the foot of LSuDT.
constexpr tk::LabelStyle kCarryMark{kCaptionFont, kRed, kRed, false};

// A picture button, shown or hidden, with its pressed look.
ComponentRow Button(const char* name, PictureButtonSlot slot, tk::Rect r, bool visible, bool enabled,
                    Click click, PictureSlot pressed_look) {
  // Both flags are passed because buttons start in three states: hidden and disabled (the digits),
  // hidden but enabled (ImA), visible and enabled (ImSum). The pressed look is only named here; it
  // needs a Picture row of its own to get a rectangle.
  return {name, r, visible, enabled, PictureButtonRow{slot, pressed_look}, click};
}
// A picture that answers a click but has no pressed look.
ComponentRow ClickablePicture(const char* name, PictureSlot slot, tk::Rect r, Click click) {
  // Starts hidden but enabled, so showing it is enough to make it answer. ImContin takes the very
  // rectangle of ImZd.
  return {name, r, false, true, PictureRow{slot}, click};
}
// A picture without handlers.
ComponentRow Picture(const char* name, PictureSlot slot, tk::Rect r, bool visible = false) {
  // Hidden unless asked otherwise, which suits the pressed looks; the handler is left out, so the
  // row keeps its default.
  return {name, r, visible, true, PictureRow{slot}};
}
ComponentRow Label(const char* name, LabelSlot slot, tk::Rect r, bool visible, const char* caption,
                   tk::LabelStyle style, Click click = nullptr) {
  // Labels are always enabled. Without a handler the click is null, as for the LS1 and LS2 digits;
  // the LSu digits pass one each.
  return {name, r, visible, true, LabelRow{slot, caption, style}, click};
}

}  // namespace

// Each call builds a new vector, so the preload's worker and the main thread can both walk the
// rows without sharing one. A picture row's name is also the key to its embedded file: after a
// mismatch the preload finds no size for it and skips its early resampling.
std::vector<ComponentRow> StoredDescription() {
  using F = TFSum;
  // Rectangles are x, y, width, height. Digit columns are 48 apart, and LSuDT at 848 stands one
  // step left of the four at 896 to 1040, since two four-digit numbers can give five digits: 9999
  // + 9999 = 19998. Keypad buttons are 57 wide but 56 apart, so neighbours overlap by one pixel.
  // ImS1 to ImS11 step 8 right and 8 down, from (1096, 8) to (1176, 88). The last two rows are
  // written out as the only ones of their kinds; Timer1 has an empty rectangle and carries its
  // handler inside TimerRow, not as a click.
  return {
      Button("Ik7", &F::Ik7, {904, 352, 57, 57}, false, false, &F::Ik7Click, &F::IkD7),
      Button("Ik8", &F::Ik8, {960, 352, 57, 57}, false, false, &F::Ik8Click, &F::IkD8),
      Button("Ik9", &F::Ik9, {1016, 352, 57, 57}, false, false, &F::Ik9Click, &F::IkD9),
      Button("Ik4", &F::Ik4, {904, 408, 57, 57}, false, false, &F::Ik4Click, &F::IkD4),
      Button("Ik5", &F::Ik5, {960, 408, 57, 57}, false, false, &F::Ik5Click, &F::IkD5),
      Button("Ik6", &F::Ik6, {1016, 408, 57, 57}, false, false, &F::Ik6Click, &F::IkD6),
      Button("Ik1", &F::Ik1, {904, 464, 57, 57}, false, false, &F::Ik1Click, &F::IkD1),
      Button("Ik2", &F::Ik2, {960, 464, 57, 57}, false, false, &F::Ik2Click, &F::IkD2),
      Button("Ik3", &F::Ik3, {1016, 464, 57, 57}, false, false, &F::Ik3Click, &F::IkD3),
      Button("Ik0", &F::Ik0, {904, 520, 57, 57}, false, false, &F::Ik0Click, &F::IkD0),
      Picture("IkD0", &F::IkD0, {904, 520, 57, 57}),
      Picture("IkD1", &F::IkD1, {904, 464, 57, 57}),
      Picture("IkD4", &F::IkD4, {904, 408, 57, 57}),
      Picture("IkD7", &F::IkD7, {904, 352, 57, 57}),
      Picture("IkD2", &F::IkD2, {960, 464, 57, 57}),
      Picture("IkD5", &F::IkD5, {960, 408, 57, 57}),
      Picture("IkD8", &F::IkD8, {960, 352, 57, 57}),
      Picture("IkD3", &F::IkD3, {1016, 464, 57, 57}),
      Picture("IkD6", &F::IkD6, {1016, 408, 57, 57}),
      Picture("IkD9", &F::IkD9, {1016, 352, 57, 57}),
      Button("ImVv", &F::ImVv, {904, 576, 177, 57}, false, false, &F::ImVvClick, &F::ImDVv),
      Button("ImA", &F::ImA, {8, 128, 65, 65}, false, true, &F::ImAClick, &F::ImDA),
      Picture("ImDA", &F::ImDA, {8, 130, 65, 65}),
      Button("ImE", &F::ImE, {8, 200, 65, 65}, false, true, &F::ImEClick, &F::ImDE),
      Picture("ImDE", &F::ImDE, {8, 202, 65, 65}),
      Picture("ImDVv", &F::ImDVv, {904, 576, 177, 57}),
      Button("ImSum", &F::ImSum, {8, 296, 265, 57}, true, true, &F::ImSumClick, &F::ImDSum),
      Picture("ImMin", &F::ImMin, {8, 352, 273, 57}, true),
      Picture("ImUmn", &F::ImUmn, {8, 408, 273, 57}, true),
      Picture("ImDelen", &F::ImDelen, {8, 464, 273, 57}, true),
      Picture("ImDSum", &F::ImDSum, {8, 296, 273, 57}),
      Picture("ImDMin", &F::ImDMin, {8, 352, 273, 57}),
      Picture("ImDUmn", &F::ImDUmn, {8, 408, 273, 57}),
      Picture("ImDDelen", &F::ImDDelen, {8, 464, 273, 57}),
      Button("ImSnd", &F::ImSnd, {960, 518, 113, 57}, false, false, &F::ImSndClick, &F::ImDSnd),
      Picture("ImDSnd", &F::ImDSnd, {960, 520, 113, 57}),
      Label("LS1T", &F::LS1T, {896, 8, 41, 81}, true, "0", DigitBox(kNavy)),
      Label("LS1S", &F::LS1S, {944, 8, 41, 81}, true, "0", DigitBox(kNavy)),
      Label("LS1D", &F::LS1D, {992, 8, 41, 81}, true, "0", DigitBox(kNavy)),
      Label("LS1E", &F::LS1E, {1040, 8, 41, 81}, true, "0", DigitBox(kNavy)),
      Label("LS2T", &F::LS2T, {896, 104, 41, 81}, true, "0", DigitBox(kPurple)),
      Label("LS2S", &F::LS2S, {944, 104, 41, 81}, true, "0", DigitBox(kPurple)),
      Label("LS2D", &F::LS2D, {992, 104, 41, 81}, true, "0", DigitBox(kPurple)),
      Label("LS2E", &F::LS2E, {1040, 104, 41, 81}, true, "0", DigitBox(kPurple)),
      Label("LSuDT", &F::LSuDT, {848, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuDTClick),
      Label("LSuT", &F::LSuT, {896, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuTClick),
      Label("LSuS", &F::LSuS, {944, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuSClick),
      Label("LSuD", &F::LSuD, {992, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuDClick),
      Label("LSuE", &F::LSuE, {1040, 208, 41, 81}, true, "0", DigitBox(kRed), &F::LSuEClick),
      Label("LPlus", &F::LPlus, {840, 56, 52, 77}, false, "+", kPlusSign),
      Button("ImHalp", &F::ImHalp, {904, 640, 177, 57}, false, false, &F::ImHalpClick, &F::ImDHelp),
      Picture("ImDHelp", &F::ImDHelp, {904, 640, 177, 57}),
      Picture("Im1S", &F::Im1S, {736, 24, 57, 57}),
      Picture("Im2S", &F::Im2S, {736, 120, 57, 57}),
      Picture("ImSU", &F::ImSU, {736, 216, 57, 57}),
      Label("L1Slag", &F::L1Slag, {424, 34, 298, 33}, false, "ПЕРВОЕ  СЛАГАЕМОЕ", kRowCaption),
      Label("L2Slag", &F::L2Slag, {424, 130, 298, 33}, false, "ВТОРОЕ  СЛАГАЕМОЕ", kRowCaption),
      Label("LSum", &F::LSum, {616, 226, 102, 33}, false, "СУММА", kRowCaption),
      Button("ImZd", &F::ImZd, {280, 296, 265, 57}, false, true, &F::ImZdClick, &F::ImDZd),
      Picture("ImDZd", &F::ImDZd, {280, 296, 265, 57}),
      Label("LbHelp", &F::LbHelp, {360, 640, 537, 57}, false, "", kHelpLine),
      Picture("ImT", &F::ImT, {1040, 296, 41, 41}),
      ClickablePicture("ImContin", &F::ImContin, {280, 296, 265, 57}, &F::ImContinClick),
      Picture("ImDwn", &F::ImDwn, {376, 232, 57, 57}),
      Picture("ImUp", &F::ImUp, {376, 360, 57, 57}),
      Picture("ImSunduk", &F::ImSunduk, {1240, 608, 113, 89}),
      Label("LBall", &F::LBall, {1280, 646, 33, 33}, false, " 0 ", kScoreLabel),
      Picture("ImS1", &F::ImS1, {1096, 8, 41, 41}),
      Picture("ImS2", &F::ImS2, {1104, 16, 41, 41}),
      Picture("ImS3", &F::ImS3, {1112, 24, 41, 41}),
      Picture("ImS4", &F::ImS4, {1120, 32, 41, 41}),
      Picture("ImS5", &F::ImS5, {1128, 40, 41, 41}),
      Picture("ImS6", &F::ImS6, {1136, 48, 41, 41}),
      Picture("ImS7", &F::ImS7, {1144, 56, 41, 41}),
      Picture("ImS8", &F::ImS8, {1152, 64, 41, 41}),
      Picture("ImS9", &F::ImS9, {1160, 72, 41, 41}),
      Picture("ImS10", &F::ImS10, {1168, 80, 41, 41}),
      Picture("ImS11", &F::ImS11, {1176, 88, 41, 41}),
      Label("LUm", &F::LUm, {848, 288, 41, 9}, false, "", kCarryMark),
      {"Button1", {8, 16, 57, 17}, true, true, ButtonRow{&F::Button1, "ВЫХОД"}, &F::Button1Click},
      {"Timer1", {}, false, false, TimerRow{&F::Timer1, 10, &F::AnSmile}},
  };
}
