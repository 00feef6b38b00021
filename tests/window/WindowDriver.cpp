// The window driver's input script and clock.
#include "tests/window/WindowDriver.h"

#include <stdexcept>

#include "app/Pictures.h"
#include "toolkit/FontLibrary.h"

namespace {

// One font library for the whole test run: loading fontconfig's set of fonts for every test would
// make the suite slow for no gain.
tk::FontLibrary& SharedFonts() {
  // Built on the first call and kept until the program ends, so it outlives a driver made within a
  // test.
  static tk::FontLibrary fonts;
  return fonts;
}

}  // namespace

WindowDriver::WindowDriver(tk::Size screen) : platform_(screen) { Start(); }

WindowDriver::WindowDriver(tk::Size screen, tk::Size layout) : platform_(screen, layout) { Start(); }

// Both constructors end here. The window must exist before it is attached, and its caption and
// background are needed to open the platform's window. The last step settles, so a test starts
// with the opening events already handled.
void WindowDriver::Start() {
  window_ = std::make_unique<TFSum>(FSumServices{application_, SharedFonts(), sound_, random_,
                                                 LoadBuiltInPicture, BuiltInScaled, history_, chooser_});
  application_.Attach(*window_);
  platform_.OpenWindow(window_->Caption(), tk::Bitmap(), window_->Background());
  Settle();
}

// An unknown name throws, so a misspelt one ends the test with that name in the message.
tk::Component& WindowDriver::Get(const std::string& name) {
  tk::Component* component = window_->Find(name);
  if (!component) throw std::invalid_argument("no component " + name);
  return *component;
}

tk::Label& WindowDriver::GetLabel(const std::string& name) {
  // The cast is to a reference, so a component that is not a label throws std::bad_cast.
  return dynamic_cast<tk::Label&>(Get(name));
}

tk::Point WindowDriver::CentreOf(const std::string& name) {
  const tk::Rect bounds = Get(name).Bounds();
  // Halves round down: bounds of 265 by 57 at (8, 296) give (140, 324).
  return {bounds.left + bounds.width / 2, bounds.top + bounds.height / 2};
}

tk::MouseEvent WindowDriver::Mouse(tk::MouseEvent::Kind kind, tk::Point at, tk::MouseButton button) {
  return {kind, button, at};
}

void WindowDriver::PressAt(tk::Point at, tk::MouseButton button) {
  Queue(Mouse(tk::MouseEvent::Kind::kDown, at, button));
  Settle();
}

void WindowDriver::ReleaseAt(tk::Point at, tk::MouseButton button) {
  Queue(Mouse(tk::MouseEvent::Kind::kUp, at, button));
  Settle();
}

void WindowDriver::MoveTo(tk::Point at) {
  Queue(Mouse(tk::MouseEvent::Kind::kMove, at, tk::MouseButton::kLeft));
  Settle();
}

// Settles between press and release, unlike Tap, which queues both first.
void WindowDriver::ClickAt(tk::Point at) {
  PressAt(at);
  ReleaseAt(at);
}

void WindowDriver::DoubleClick(const std::string& name) {
  const tk::Point at = CentreOf(name);
  ClickAt(at);
  tk::MouseEvent second = Mouse(tk::MouseEvent::Kind::kDown, at, tk::MouseButton::kLeft);
  second.clicks = 2;  // as the desktop counts a quick second press at the same spot
  Queue(second);
  Queue(Mouse(tk::MouseEvent::Kind::kUp, at, tk::MouseButton::kLeft));
  Settle();
}

void WindowDriver::KeyDown(tk::Key key, char letter) {
  Queue(tk::KeyEvent{true, false, key, letter});
  Settle();
}

void WindowDriver::KeyUp(tk::Key key, char letter) {
  Queue(tk::KeyEvent{false, false, key, letter});
  Settle();
}

void WindowDriver::Tap(tk::Key key, char letter) {
  Queue(tk::KeyEvent{true, false, key, letter});
  Queue(tk::KeyEvent{false, false, key, letter});
  Settle();
}

void WindowDriver::Settle() {
  // The limit is the present moment, so waiting work runs without time being advanced.
  platform_.SetRunLimit(platform_.NowMs());
  application_.RunWhileBusy();
}

void WindowDriver::Advance(int64_t ms) {
  // Taken before the run, which may itself move the clock: 2970 ms from 500 ends at 3470.
  const int64_t until = platform_.NowMs() + ms;
  platform_.SetRunLimit(until);
  application_.RunWhileBusy();
  // The run may go idle early; this brings the clock to the full time, and Settle then handles
  // what is due there.
  platform_.SetNow(until);
  Settle();
}

uint32_t WindowDriver::PixelAt(int x, int y) {
  Settle();
  // The mask drops the top byte, so 0xFF030201 compares equal to 0x030201.
  return platform_.Frame().At(x, y) & 0xFFFFFF;
}
