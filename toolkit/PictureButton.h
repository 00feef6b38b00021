// A picture that works as a button: while the mouse holds it, its pressed look lies in its place.
#pragma once

#include "toolkit/Picture.h"

namespace tk {

class PictureButton : public Picture {
 public:
  using Picture::Picture;

  // The pressed look is another component of the same window, not owned: it keeps its own place and
  // picture (a pressed look may lie a little lower), so the button hides while it shows.
  void SetPressedLook(Component* look) { pressed_look_ = look; }

  void CancelPress() override;

 protected:
  void MouseDown(const MouseEvent& event) override;
  void MouseUp(const MouseEvent& event) override;

 private:
  void ShowPressedLook(bool pressed);

  Component* pressed_look_ = nullptr;
};

}  // namespace tk
