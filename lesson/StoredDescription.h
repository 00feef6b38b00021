// The main window's stored description: one row per component, in declaration order, with every
// stored property and event binding.
#pragma once

#include <variant>
#include <vector>

#include "lesson/USum.h"

using PictureSlot = tk::Picture* TFSum::*;
using PictureButtonSlot = tk::PictureButton* TFSum::*;
using LabelSlot = tk::Label* TFSum::*;
using ButtonSlot = tk::PushButton* TFSum::*;
using TimerSlot = tk::Timer* TFSum::*;
using ClickHandler = void (TFSum::*)(tk::Component&);

// What each kind of component adds to its row: the member it is stored in, and its own properties.
struct PictureRow {
  PictureSlot slot;
  // Shown only by a reward, none of it at the start: made ready for a scaled screen after the first
  // frame.
  bool only_in_reward = false;
};
// The pressed look is a picture of its own row, declared after its button.
struct PictureButtonRow {
  PictureButtonSlot slot;
  PictureSlot pressed_look;
};
struct LabelRow {
  LabelSlot slot;
  const char* caption;
  tk::LabelStyle style;
};
struct ButtonRow {
  ButtonSlot slot;
  const char* caption;
};
struct TimerRow {
  TimerSlot slot;
  int interval_ms;
  ClickHandler tick;
};

struct ComponentRow {
  const char* name;
  tk::Rect bounds;
  bool visible;
  bool enabled;
  std::variant<PictureRow, PictureButtonRow, LabelRow, ButtonRow, TimerRow> kind;
  ClickHandler click = nullptr;
};

// The font of the window, which only the push button shows.
constexpr tk::FontSpec kWindowFont{11, false};

std::vector<ComponentRow> StoredDescription();

// Whether the row is a picture that only a reward shows.
bool ShownOnlyInReward(const ComponentRow& row);
