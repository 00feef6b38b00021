// The time a modal box lies open over a window: it opens with Form::OpenModal and closes when the
// scope that opened it ends, however it ends.
#pragma once

namespace tk {

class Form;

class [[nodiscard]] ModalScope {
 public:
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
  ~ModalScope();

 private:
  friend class Form;
  explicit ModalScope(Form& form) : form_(form) {}

  Form& form_;
};

}  // namespace tk
