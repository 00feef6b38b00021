// The main window's fixed layout as the tests expect to see it, and how it lands on a screen:
// shrunk to fit a small screen, 1:1, or enlarged by the factor that fits; always from the top-left
// corner.
#pragma once

#include <vector>

#include "tests/e2e/Geometry.h"
#include "tests/e2e/Image.h"

namespace e2e {

inline constexpr Size kLayoutExtent{1353, 697};

inline constexpr Rgb kWindowGreen = Rgb::FromHex(0x008000);
inline constexpr Rgb kSilver = Rgb::FromHex(0xC0C0C0);
inline constexpr Rgb kNavy = Rgb::FromHex(0x000080);
inline constexpr Rgb kPurple = Rgb::FromHex(0x800080);
inline constexpr Rgb kRed = Rgb::FromHex(0xFF0000);

struct Component {
  const char* name;
  Rect bounds;  // layout pixels
};

inline constexpr Component kButton1{"Button1", {8, 16, 57, 17}};
inline constexpr Component kImSum{"ImSum", {8, 296, 265, 57}};
inline constexpr Component kImMin{"ImMin", {8, 352, 273, 57}};
inline constexpr Component kImUmn{"ImUmn", {8, 408, 273, 57}};
inline constexpr Component kImDelen{"ImDelen", {8, 464, 273, 57}};
inline constexpr Component kImA{"ImA", {8, 128, 65, 65}};
inline constexpr Component kImE{"ImE", {8, 200, 65, 65}};
inline constexpr Component kImZd{"ImZd", {280, 296, 265, 57}};
inline constexpr Component kImContin{"ImContin", {280, 296, 265, 57}};
inline constexpr Component kImDwn{"ImDwn", {376, 232, 57, 57}};
inline constexpr Component kImUp{"ImUp", {376, 360, 57, 57}};
inline constexpr Component kImVv{"ImVv", {904, 576, 177, 57}};
inline constexpr Component kImHalp{"ImHalp", {904, 640, 177, 57}};
inline constexpr Component kImSnd{"ImSnd", {960, 518, 113, 57}};  // erases the selected sum box

// The digit keys, indexed by their digit.
inline constexpr Component kKeys[] = {
    {"Ik0", {904, 520, 57, 57}},  {"Ik1", {904, 464, 57, 57}}, {"Ik2", {960, 464, 57, 57}},
    {"Ik3", {1016, 464, 57, 57}}, {"Ik4", {904, 408, 57, 57}}, {"Ik5", {960, 408, 57, 57}},
    {"Ik6", {1016, 408, 57, 57}}, {"Ik7", {904, 352, 57, 57}}, {"Ik8", {960, 352, 57, 57}},
    {"Ik9", {1016, 352, 57, 57}},
};

struct DigitBox {
  Component component;
  Rgb ink;
};

// The thirteen digit boxes: two addend rows of four and the sum row of five, each showing "0".
inline constexpr DigitBox kDigitBoxes[] = {
    {{"LS1T", {896, 8, 41, 81}}, kNavy},     {{"LS1S", {944, 8, 41, 81}}, kNavy},
    {{"LS1D", {992, 8, 41, 81}}, kNavy},     {{"LS1E", {1040, 8, 41, 81}}, kNavy},
    {{"LS2T", {896, 104, 41, 81}}, kPurple}, {{"LS2S", {944, 104, 41, 81}}, kPurple},
    {{"LS2D", {992, 104, 41, 81}}, kPurple}, {{"LS2E", {1040, 104, 41, 81}}, kPurple},
    {{"LSuDT", {848, 208, 41, 81}}, kRed},   {{"LSuT", {896, 208, 41, 81}}, kRed},
    {{"LSuS", {944, 208, 41, 81}}, kRed},    {{"LSuD", {992, 208, 41, 81}}, kRed},
    {{"LSuE", {1040, 208, 41, 81}}, kRed},
};

// The boxes of one place value (0 the units, 1 the tens, …): the addend rows reach the thousands
// (place 3), the sum row the ten-thousands (place 4).
inline constexpr int kAddendPlaces = 4;
inline constexpr int kSumPlaces = 5;
constexpr const Component& FirstAddendBox(int place) { return kDigitBoxes[3 - place].component; }
constexpr const Component& SecondAddendBox(int place) { return kDigitBoxes[7 - place].component; }
constexpr const Component& SumBox(int place) { return kDigitBoxes[12 - place].component; }

// The operation menu: addition, subtraction, multiplication, division.
inline constexpr Component kOperationButtons[] = {kImSum, kImMin, kImUmn, kImDelen};

// Everything that the start screen shows; the rest of the screen is the window's green.
std::vector<Component> StartScreenComponents();

// Where layout pixels land on a screen of a given size.
class ScreenMapping {
 public:
  explicit ScreenMapping(Size screen);

  double Factor() const { return factor_; }
  Size Screen() const { return screen_; }
  // The screen pixels that a layout rectangle covers: each edge on the nearest device edge.
  Rect ToScreen(Rect layout) const;
  Point ToScreen(Point layout) const;

 private:
  Size screen_;
  double factor_ = 1.0;
};

}  // namespace e2e
