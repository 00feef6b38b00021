// Modal message boxes drawn inside our window: a question with Yes and No, and the error box with OK.
// A box is a component of the window's top layer that answers its own mouse and keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Component.h"

namespace tk {

enum class ModalResult { kNone, kOk, kYes, kNo };
enum class BoxIcon { kWarning, kError };

struct BoxButton {
  std::string caption;  // "&Yes": the letter after '&' is underlined and is the button's key
  ModalResult result;
};

class MessageBox : public Component {
 public:
  MessageBox(std::string title, std::string text, BoxIcon icon, std::vector<BoxButton> buttons,
             int default_button, std::optional<ModalResult> escape_result);

  // Yes and No, Yes by default, Esc for No.
  static MessageBox Question(std::string title, std::string text);
  // A stop icon and OK.
  static MessageBox Error(std::string title, std::string text);

  const std::string& Title() const { return title_; }
  const std::string& Text() const { return text_; }
  BoxIcon Icon() const { return icon_; }
  const std::vector<BoxButton>& Buttons() const { return buttons_; }
  int FocusedButton() const { return focused_; }

  // Centres the box on a screen of `screen` layout pixels, sized for its text in the window's fonts.
  void Place(Size screen);
  Rect ButtonBounds(int index) const;
  Rect CloseBoxBounds() const;

  bool Done() const { return done_; }
  ModalResult Result() const { return result_; }
  // Closing the box without an answer, as through its title bar.
  void Dismiss() { Finish(ModalResult::kNone); }

  Layer StackingLayer() const override { return Layer::kModal; }
  void Paint(Canvas& canvas) const override;
  void CancelPress() override;
  // A box stays centred on its window, also when the screen changes size under it.
  void WindowSized(Size window) override { Place(window); }

 protected:
  void MouseDown(const MouseEvent& event) override;
  void MouseUp(const MouseEvent& event) override;
  void KeyDown(const KeyEvent& event) override;

 private:
  void Finish(ModalResult result);
  void MoveFocus(int by);
  int ButtonAt(Point at) const;
  std::optional<int> ButtonForLetter(char letter) const;

  std::string title_;
  std::string text_;
  BoxIcon icon_;
  std::vector<BoxButton> buttons_;
  std::optional<ModalResult> escape_result_;
  int focused_ = 0;
  int pressed_ = -1;  // button (or kCloseBox) held down by the mouse
  bool done_ = false;
  ModalResult result_ = ModalResult::kNone;
};

// The caption that an error message gets in the error box: a full stop is added when the last
// character comes after "." in code order, as every letter and digit does.
std::string WithFullStop(const std::string& message);

}  // namespace tk
