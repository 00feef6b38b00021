// Layout, painting and input of the modal message boxes.
#include "toolkit/MessageBox.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "toolkit/ButtonLook.h"
#include "toolkit/Canvas.h"
#include "toolkit/Check.h"
#include "toolkit/Font.h"

namespace tk {
namespace {

// Sizes, draws and answers a modal box with a title bar, an icon, lines of text and a row of
// buttons. Place must run on an attached box before painting or hit testing, because the bounds
// start empty and the button and close box rectangles are computed from them on each call. Mouse
// and key handlers share the focused and pressed indices, which Paint reads to choose each
// button's look. An answer ends in Finish, which stores the result for the caller to read. Layout
// is in layout units, while text is rendered and positioned in device pixels.
constexpr int kTitleHeight = 26;
constexpr int kMargin = 18;
constexpr int kIconSize = 32;
constexpr int kIconGap = 14;
constexpr int kButtonWidth = 92;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 10;
// 12 units of strip lie above and below the buttons, so the strip is 28 + 24 = 52 high.
constexpr int kButtonStrip = kButtonHeight + 2 * 12;
constexpr int kCloseBox = kTitleHeight - 6;
// Shares pressed_ and ButtonAt's result with the button indices, so it must differ from those (0
// and up) and from -1, which means nothing was hit.
constexpr int kCloseBoxIndex = -2;
constexpr FontSpec kTextFont{16, false};
constexpr FontSpec kTitleFont{14, true};
constexpr FontSpec kButtonFont{14, false};
constexpr Color kTitleBar = Color::FromRgb(0x2B579A);
constexpr Color kBody = Color::FromRgb(0xFFFFFF);
constexpr Color kStrip = Color::FromRgb(0xF0F0F0);
constexpr Color kBorder = Color::FromRgb(0x404040);
constexpr Color kWarningYellow = Color::FromRgb(0xFFC83D);
constexpr Color kStopRed = Color::FromRgb(0xD83B01);

// "&Yes" -> "Yes" and the index of the underlined letter.
std::string StripMnemonic(const std::string& caption, size_t* underlined) {
  // Only the first '&' counts, here as in ButtonForLetter, so the underlined letter and the key
  // agree. Without one, `underlined` becomes npos, which Paint tests before drawing a line.
  const size_t amp = caption.find('&');
  *underlined = amp;
  if (amp == std::string::npos) return caption;
  return caption.substr(0, amp) + caption.substr(amp + 1);
}

// Fills the device pixels of `box` whose centre `inside` accepts (in layout units from the box's
// corner), with coverage from 4 × 4 samples.
template <class Inside>
void FillShape(Canvas& canvas, const Rect& box, Color color, Inside inside) {
  const Rect device = canvas.Scale().ToDevice(box);
  const double factor = canvas.Factor();
  Bitmap coverage(device.width, device.height);
  for (int y = 0; y < device.height; ++y) {
    for (int x = 0; x < device.width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the device pixel. Dividing by the factor
          // brings them back to layout units, so at factor 2 the first sample of pixel 10 is at
          // 10.125 / 2 = 5.0625.
          hits += inside((x + (sx + 0.5) / 4) / factor, (y + (sy + 0.5) / 4) / factor);
        }
      }
      // 0 to 16 hits become 0 to 255 in the top byte: 8 hits give 127 and 16 give 255.
      coverage.Set(x, y, static_cast<uint32_t>(hits * 255 / 16) << 24);
    }
  }
  canvas.DrawCoverageAtDevice(coverage, {device.left, device.top}, color, box);
}

// `font` is already at the canvas's scale; the text is centred in device pixels.
void PaintCentredText(Canvas& canvas, const Rect& box, const std::string& text, const Font& font,
                      Color color) {
  const Bitmap rendered = font.Render(text);
  const Rect device = canvas.Scale().ToDevice(box);
  canvas.DrawCoverageAtDevice(rendered,
                              {device.left + (device.width - rendered.Width()) / 2,
                               device.top + (device.height - rendered.Height()) / 2},
                              color, box);
}

// The text's lines: a box's message may say more than one line holds, such as a file's whole path.
std::vector<std::string> LinesOf(const std::string& text) {
  // There is always at least one line: an empty text gives one empty line, and "a\n" gives "a" and
  // an empty one. MeasureLines counts these empty lines in the height too.
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

Size MeasureLines(const Font& font, const std::string& text) {
  Size size{0, 0};
  for (const std::string& line : LinesOf(text)) {
    size.width = std::max(size.width, font.Measure(line).width);
    size.height += font.LineHeight();
  }
  return size;
}

const Font& ScreenFont(FontSource& fonts, const Canvas& canvas, FontSpec spec) {
  return fonts.Get(ScaledBy(spec, canvas.Factor()));
}

void PaintIcon(Canvas& canvas, Point at, BoxIcon icon, FontSource& fonts) {
  const Rect box{at.x, at.y, kIconSize, kIconSize};
  const double s = kIconSize;
  if (icon == BoxIcon::kWarning) {
    // A triangle with its tip near y = 1, whose half-width grows by 0.56 per unit downwards: at y
    // = 11 it is 10 * 0.56 + 0.5 = 6.1.
    FillShape(canvas, box, kWarningYellow, [s](double x, double y) {
      return y > 1 && y < s - 2 && std::abs(x - s / 2) < (y - 1) * 0.56 + 0.5;
    });
    // The shifted box has its centre 19 units below the icon's top instead of 16, which moves the
    // mark down into the wider part of the triangle.
    PaintCentredText(canvas, {box.left, box.top + 5, box.width, box.height - 4}, "!",
                     ScreenFont(fonts, canvas, {22, true}), colors::kBlack);
  } else {
    FillShape(canvas, box, kStopRed,
              [s](double x, double y) { return std::hypot(x - s / 2, y - s / 2) < s / 2 - 0.5; });
    PaintCentredText(canvas, box, "×", ScreenFont(fonts, canvas, {26, true}), colors::kWhite);
  }
}

}  // namespace

MessageBox::MessageBox(std::string title, std::string text, BoxIcon icon, std::vector<BoxButton> buttons,
                       int default_button, std::optional<ModalResult> escape_result)
    : Component("MessageBox", {}),
      title_(std::move(title)),
      text_(std::move(text)),
      icon_(icon),
      buttons_(std::move(buttons)),
      escape_result_(escape_result),
      focused_(default_button) {
  TK_CHECK(!buttons_.empty(), "a box without buttons could never be answered");
  // KeyDown indexes buttons_ with focused_ without a test of its own. This condition and the
  // wrap-around in MoveFocus keep that index in range.
  TK_CHECK(default_button >= 0 && default_button < static_cast<int>(buttons_.size()),
           "the default button is one of the box's buttons");
}

// Esc answers kNo, but the close box goes through Dismiss and gives kNone, so callers can meet a
// third result.
MessageBox MessageBox::Question(std::string title, std::string text) {
  return MessageBox(std::move(title), std::move(text), BoxIcon::kWarning,
                    {{"&Yes", ModalResult::kYes}, {"&No", ModalResult::kNo}}, 0, ModalResult::kNo);
}

MessageBox MessageBox::Error(std::string title, std::string text) {
  return MessageBox(std::move(title), std::move(text), BoxIcon::kError, {{"OK", ModalResult::kOk}}, 0,
                    ModalResult::kOk);
}

void MessageBox::Place(Size screen) {
  FontSource& fonts = Owner().Fonts();
  // Fonts are taken unscaled here because the bounds are in layout units; Paint asks for the
  // scaled ones.
  const Size text = MeasureLines(fonts.Get(kTextFont), text_);
  const Size title = fonts.Get(kTitleFont).Measure(title_);
  const int count = static_cast<int>(buttons_.size());
  const int content_width = kMargin + kIconSize + kIconGap + text.width + kMargin;
  const int buttons_width = count * kButtonWidth + (count - 1) * kButtonGap + 2 * kMargin;
  const int title_width = 10 + title.width + 10 + kCloseBox + 4;
  // The widest of the text row, button row and title decides, with 260 as the least. Two buttons
  // need 2 * 92 + 10 + 36 = 230, so a question with a short text and title is 260 wide.
  const int width = std::max({content_width, buttons_width, title_width, 260});
  // Text no taller than the icon gives 26 + 18 + 32 + 18 + 52 = 146.
  const int height = kTitleHeight + kMargin + std::max(kIconSize, text.height) + kMargin + kButtonStrip;
  // On a screen smaller than the box the offsets would be negative; the clamp keeps the top left
  // corner on the screen.
  SetBounds({std::max(0, (screen.width - width) / 2), std::max(0, (screen.height - height) / 2), width,
             height});
}

// Centres the whole row and steps through it by button width plus gap. Two buttons take 194 units,
// so in a box 260 wide they start 33 and 135 units from its left edge. Painting and hit testing
// both use this rectangle and must keep doing so.
Rect MessageBox::ButtonBounds(int index) const {
  const int count = static_cast<int>(buttons_.size());
  const int row_width = count * kButtonWidth + (count - 1) * kButtonGap;
  const Rect& bounds = Bounds();
  const int left = bounds.left + (bounds.width - row_width) / 2;
  return {left + index * (kButtonWidth + kButtonGap),
          bounds.Bottom() - kButtonStrip + (kButtonStrip - kButtonHeight) / 2, kButtonWidth,
          kButtonHeight};
}

Rect MessageBox::CloseBoxBounds() const {
  return {Bounds().Right() - kCloseBox - 4, Bounds().top + 3, kCloseBox, kCloseBox};
}

// Returns a button's index, kCloseBoxIndex for the close box, or -1 for anywhere else.
int MessageBox::ButtonAt(Point at) const {
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    if (ButtonBounds(i).Contains(at)) return i;
  }
  return CloseBoxBounds().Contains(at) ? kCloseBoxIndex : -1;
}

std::optional<int> MessageBox::ButtonForLetter(char letter) const {
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    const std::string& caption = buttons_[i].caption;
    const size_t amp = caption.find('&');
    // `letter` has to arrive in upper case, since only the caption's side is converted. An '&' at
    // the very end names no key, and when two buttons share a letter the first one wins. The cast
    // matters because toupper is undefined for negative char values.
    if (amp != std::string::npos && amp + 1 < caption.size() &&
        std::toupper(static_cast<unsigned char>(caption[amp + 1])) == letter) {
      return i;
    }
  }
  return std::nullopt;
}

// Only records the answer. The mouse handlers and KeyDown return early once done_ is set, so later
// input cannot replace it.
void MessageBox::Finish(ModalResult result) {
  result_ = result;
  done_ = true;
}

void MessageBox::MouseDown(const MouseEvent& event) {
  if (done_) return;
  pressed_ = ButtonAt(event.position);
  Changed();
}

void MessageBox::MouseUp(const MouseEvent& event) {
  if (done_ || pressed_ == -1) return;
  const int released_on = ButtonAt(event.position);
  // The press is cleared before the positions are compared, so a release elsewhere also repaints
  // the button as no longer held. Only a press and release on the same target count as a click.
  const int pressed = std::exchange(pressed_, -1);
  Changed();
  if (released_on != pressed) return;
  if (pressed == kCloseBoxIndex) {
    Dismiss();
  } else {
    Finish(buttons_[pressed].result);
  }
}

void MessageBox::CancelPress() {
  // Repaints only if a button or the close box was really held.
  if (std::exchange(pressed_, -1) != -1) Changed();
}

void MessageBox::MoveFocus(int by) {
  const int count = static_cast<int>(buttons_.size());
  // Adding count keeps the left operand from going negative, as % would then give a negative
  // index: with two buttons, left from 0 gives (0 - 1 + 2) % 2 = 1.
  focused_ = (focused_ + by + count) % count;
  Changed();
}

void MessageBox::KeyDown(const KeyEvent& event) {
  // Repeats are dropped, so a key held down neither answers the box again and again nor runs the
  // focus round the buttons.
  if (event.repeat || done_) return;
  switch (event.key) {
    case Key::kEnter:
    case Key::kSpace:
      Finish(buttons_[focused_].result);
      break;
    case Key::kEscape:
      // A box built without an escape result ignores Esc and stays open.
      if (escape_result_) Finish(*escape_result_);
      break;
    case Key::kTab:
    case Key::kRight:
      MoveFocus(1);
      break;
    case Key::kLeft:
      MoveFocus(-1);
      break;
    case Key::kLetter:
      if (auto index = ButtonForLetter(event.letter)) Finish(buttons_[*index].result);
      break;
    case Key::kOther:
      break;
  }
}

void MessageBox::Paint(Canvas& canvas) const {
  FontSource& fonts = Owner().Fonts();
  const ScreenScale& scale = canvas.Scale();
  const Rect& b = Bounds();
  canvas.Fill(b, kBody);
  canvas.Fill({b.left, b.top, b.width, kTitleHeight}, kTitleBar);
  canvas.Fill({b.left, b.Bottom() - kButtonStrip, b.width, kButtonStrip}, kStrip);
  // Drawn after the three fills, which reach the box's edges and would otherwise cover the border.
  canvas.Frame(b, kBorder);
  const Rect title_bar = scale.ToDevice(Rect{b.left, b.top, b.width, kTitleHeight});
  const Bitmap title = ScreenFont(fonts, canvas, kTitleFont).Render(title_);
  // The title's area ends 26 units from the right edge and the close box starts at 24, so 2 units
  // stay between them.
  canvas.DrawCoverageAtDevice(
      title, {scale.ToDevice(b.left + 10), title_bar.top + (title_bar.height - title.Height()) / 2},
      colors::kWhite, {b.left, b.top, b.width - kCloseBox - 6, kTitleHeight});
  const Rect close = CloseBoxBounds();
  if (pressed_ == kCloseBoxIndex) canvas.Fill(close, Color::FromRgb(0xC42B1C));
  PaintCentredText(canvas, close, "×", ScreenFont(fonts, canvas, {18, false}), colors::kWhite);

  const int body_top = b.top + kTitleHeight + kMargin;
  PaintIcon(canvas, {b.left + kMargin, body_top}, icon_, fonts);
  const Font& text_font = ScreenFont(fonts, canvas, kTextFont);
  const Rect icon = scale.ToDevice(Rect{b.left + kMargin, body_top, kIconSize, kIconSize});
  // Text shorter than the icon is centred beside it, and taller text starts level with its top.
  // Both heights are in device pixels: 32 against 20 moves the text down by 6.
  int text_top = icon.top + std::max(0, (icon.height - MeasureLines(text_font, text_).height) / 2);
  for (const std::string& line : LinesOf(text_)) {
    canvas.DrawCoverageAtDevice(text_font.Render(line),
                                {scale.ToDevice(b.left + kMargin + kIconSize + kIconGap), text_top},
                                colors::kBlack, b);
    text_top += text_font.LineHeight();
  }

  const Font& button_font = ScreenFont(fonts, canvas, kButtonFont);
  // The line grows with the scale in whole pixels: 1 at factor 1.25, 2 at 1.5, and never less than
  // 1.
  const int underline = std::max(1, static_cast<int>(std::lround(canvas.Factor())));
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    size_t underlined = std::string::npos;
    const std::string caption = StripMnemonic(buttons_[i].caption, &underlined);
    const Point at = PaintButtonLook(canvas, ButtonBounds(i), button_font.Render(caption), i == focused_,
                                     i == pressed_);
    if (underlined != std::string::npos) {
      // The widths of the caption before and through the letter give the line's two ends. For
      // "Yes" with index 0 it runs from the width of no text to the width of "Y".
      const int from = button_font.Measure(caption.substr(0, underlined)).width;
      const int to = button_font.Measure(caption.substr(0, underlined + 1)).width;
      canvas.FillDevice(
          {at.x + from, at.y + button_font.LineHeight() - 2 * underline, to - from, underline},
          colors::kWindowText);
    }
  }
}

std::string WithFullStop(const std::string& message) {
  // The cast makes bytes from 0x80 up compare as greater than '.', so a message ending in a
  // non-ASCII UTF-8 character gets its full stop too. Endings such as '.', '!' and ')' stay as
  // they are, and an empty message stays empty.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace tk
