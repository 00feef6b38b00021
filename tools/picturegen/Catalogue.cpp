// The catalogue of pictures, with the legend and size of every button.
#include "Catalogue.h"

#include "ButtonFace.h"
#include "Chest.h"
#include "FaceGrain.h"
#include "KeySymbols.h"
#include "LegendText.h"
#include "PupilHeads.h"
#include "Smileys.h"
#include "Triangles.h"

namespace picturegen {
namespace {

// Builds the ordered list of pictures as data; nothing is painted here. Small factories make the
// entries, and the Add functions append them in groups. An entry has either a drawing function or,
// for a pressed look, the name of the button it derives from, and that button stands earlier in
// the list. Names also matter beyond the file name, since each button's grain seed is computed
// from its own.
constexpr int kKeyWidth = 55;
constexpr int kKeyHeight = 54;
constexpr int kLongWidth = 269;
constexpr int kWideVvWidth = 172;
constexpr int kWideHelpWidth = 171;
constexpr int kButtonHeight = 57;

// The long buttons stand in one column, as do the enter and help buttons:
// each group shares one letter size.
const std::vector<std::string> kLongLegends = {"СЛОЖЕНИЕ", "ВЫЧИТАНИЕ", "УМНОЖЕНИЕ",
                                               "ДЕЛЕНИЕ",  "ЗАДАНИЕ",   "ДАЛЬШЕ"};
const std::vector<std::string> kWideLegends = {"ВВОД", "ПОМОЩЬ"};

PictureEntry Button(std::string name, int width, int height, LegendPainter legend) {
  // Taken before the name is moved into the entry below. Renaming a button therefore changes the
  // seed of its grain too.
  const std::uint32_t seed = SeedFromName(name);
  return {.name = std::move(name),
          .width = width,
          .height = height,
          .format = FileFormat::kBaselineJpeg,
          .draw = ButtonDrawing(seed, std::move(legend)),
          .pressed_look_of = {}};
}

// Passes the whole group of long legends along with its own, so the lettering can be fitted for
// all of them at once. A new long button needs its legend in kLongLegends as well.
PictureEntry LongButton(std::string name, std::string legend) {
  return Button(
      std::move(name), kLongWidth, kButtonHeight,
      WordLegend(std::move(legend), kLongLegends, ButtonFaceBox(kLongWidth, kButtonHeight).Width()));
}

// The given width sets only the picture's size. The lettering is measured against the 171-pixel
// button's face, which runs from x = 4 to 167, even when the button itself is 172 wide.
PictureEntry WideButton(std::string name, int width, std::string legend) {
  return Button(
      std::move(name), width, kButtonHeight,
      // Sized for the narrower of the two, so both letterings match.
      WordLegend(std::move(legend), kWideLegends, ButtonFaceBox(kWideHelpWidth, kButtonHeight).Width()));
}

// Copies size and format so that the two looks stay interchangeable, and links to the button by
// name instead of by pointer, which growth of the list can't break.
PictureEntry Pressed(std::string name, const PictureEntry& button) {
  return {.name = std::move(name),
          .width = button.width,
          .height = button.height,
          .format = button.format,
          .draw = nullptr,
          .pressed_look_of = button.name};
}

PictureEntry Drawn(std::string name, int width, int height, FileFormat format, DrawFunction draw) {
  return {.name = std::move(name),
          .width = width,
          .height = height,
          .format = format,
          .draw = std::move(draw),
          .pressed_look_of = {}};
}

// All ten normal keys come first, then the ten pressed ones: Ik0 to Ik9, IkD0 to IkD9. The
// separate vector keeps each key at the index of its digit for the second loop.
void AddKeys(std::vector<PictureEntry>& list) {
  std::vector<PictureEntry> keys;
  for (int digit = 0; digit <= 9; ++digit) {
    keys.push_back(Button("Ik" + std::to_string(digit), kKeyWidth, kKeyHeight, DigitLegend(digit)));
  }
  list.insert(list.end(), keys.begin(), keys.end());
  for (int digit = 0; digit <= 9; ++digit) {
    list.push_back(Pressed("IkD" + std::to_string(digit), keys[digit]));
  }
}

// The pressed name is passed in because it can't always be derived: ImHalp goes with ImDHelp. The
// button is copied into the list, so its name is still there for Pressed to read.
void AddWithPressed(std::vector<PictureEntry>& list, PictureEntry button, std::string pressed_name) {
  list.push_back(button);
  list.push_back(Pressed(std::move(pressed_name), button));
}

void AddOperationButtons(std::vector<PictureEntry>& list) {
  const PictureEntry buttons[] = {LongButton("ImSum", "СЛОЖЕНИЕ"), LongButton("ImMin", "ВЫЧИТАНИЕ"),
                                  LongButton("ImUmn", "УМНОЖЕНИЕ"), LongButton("ImDelen", "ДЕЛЕНИЕ")};
  for (const PictureEntry& button : buttons) list.push_back(button);
  for (const PictureEntry& button : buttons) {
    // Drops the leading "Im" and puts "ImD" in its place, so ImSum gives ImDSum. This relies on
    // each name in the array starting with those two letters.
    list.push_back(Pressed("ImD" + button.name.substr(2), button));
  }
}

void AddTriangles(std::vector<PictureEntry>& list) {
  // Three entries of their own with the same size and the same right-pointing drawing.
  for (const char* name : {"Im1S", "Im2S", "ImSU"}) {
    list.push_back(Drawn(name, 57, 57, FileFormat::kProgressiveJpeg, TriangleDrawing(Pointing::kRight)));
  }
}

void AddSmileys(std::vector<PictureEntry>& list) {
  for (int number = 1; number <= kSmileyCount; ++number) {
    const bool first = number == 1;
    // The first smiley is 42 × 40 pixels, the others 41 × 41.
    list.push_back(Drawn("ImS" + std::to_string(number), first ? 42 : 41, first ? 40 : 41,
                         FileFormat::kBmp16, SmileyDrawing(number)));
  }
}

}  // namespace

// The order of these calls is the order of the result, so moving one changes the catalogue's
// sequence.
std::vector<PictureEntry> Catalogue() {
  std::vector<PictureEntry> list;
  AddKeys(list);
  AddWithPressed(list, WideButton("ImVv", kWideVvWidth, "ВВОД"), "ImDVv");
  AddWithPressed(list, Button("ImA", 66, 65, GirlHead()), "ImDA");
  AddWithPressed(list, Button("ImE", 66, 65, BoyHead()), "ImDE");
  AddOperationButtons(list);
  AddWithPressed(list, Button("ImSnd", 114, kButtonHeight, CrossedZeroSymbol()), "ImDSnd");
  AddWithPressed(list, WideButton("ImHalp", kWideHelpWidth, "ПОМОЩЬ"), "ImDHelp");
  AddTriangles(list);
  AddWithPressed(list, LongButton("ImZd", "ЗАДАНИЕ"), "ImDZd");
  list.push_back(Drawn("ImT", 41, 41, FileFormat::kProgressiveJpeg, ColumnPointerDrawing()));
  list.push_back(LongButton("ImContin", "ДАЛЬШЕ"));
  list.push_back(Drawn("ImDwn", 57, 57, FileFormat::kProgressiveJpeg, TriangleDrawing(Pointing::kDown)));
  list.push_back(Drawn("ImUp", 57, 57, FileFormat::kProgressiveJpeg, TriangleDrawing(Pointing::kUp)));
  list.push_back(Drawn("ImSunduk", 113, 97, FileFormat::kBaselineJpeg, ChestDrawing()));
  AddSmileys(list);
  return list;
}

std::string FileName(const PictureEntry& entry) {
  // Both JPEG kinds share one extension, so the name alone doesn't tell baseline from progressive.
  return entry.name + (entry.format == FileFormat::kBmp16 ? ".bmp" : ".jpg");
}

}  // namespace picturegen
