// The main window's creation from its stored description, and FormCreate.
#include "lesson/USum.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lesson/StoredDescription.h"

namespace {

// The row pointers, the triangles, the column pointer and the smileys have no frame of their own: they
// lie on the green.
bool StandsOnTheWindow(const std::string& name) {
  static const std::set<std::string> kOnTheWindow = {"Im1S", "Im2S", "ImSU", "ImUp",  "ImDwn", "ImT",
                                                     "ImS1", "ImS2", "ImS3", "ImS4",  "ImS5",  "ImS6",
                                                     "ImS7", "ImS8", "ImS9", "ImS10", "ImS11"};
  return kOnTheWindow.contains(name);
}

}  // namespace

TFSum::TFSum(FSumServices services)
    : tk::Form(kWindowCaption, tk::colors::kGreen, services.application.GetPlatform().LayoutScreenSize(),
               services.fonts, services.application.GetPlatform()),
      services_(std::move(services)) {
  CreateComponents();
  SetFocus(*Button1);  // the exit button holds the keys for the whole run: nothing else takes them
  on_close_request = [this] { FormClose(*this); };
  FormCreate(*this);
}

void TFSum::CreateComponents() {
  const std::vector<ComponentRow> rows = StoredDescription();
  for (const ComponentRow& row : rows) {
    tk::Component* created = std::visit([&](const auto& kind) { return Create(row, kind); }, row.kind);
    created->SetVisible(row.visible);
    created->SetEnabled(row.enabled);
    if (row.click)
      created->on_click = [this, click = row.click](tk::Component& s) { (this->*click)(s); };
  }
  // A pressed look is declared after its button, so the two meet once every component exists.
  for (const ComponentRow& row : rows) {
    if (const auto* button = std::get_if<PictureButtonRow>(&row.kind)) {
      (this->*button->slot)->SetPressedLook(this->*button->pressed_look);
    }
  }
}

tk::Component* TFSum::Create(const ComponentRow& row, const PictureRow& picture) {
  auto* created = Add(std::make_unique<tk::Picture>(row.name, row.bounds, services_.pictures(row.name),
                                                    services_.scaled_pictures(row.name)));
  this->*picture.slot = created;
  if (StandsOnTheWindow(row.name)) created->StandOn(Background());
  return created;
}

tk::Component* TFSum::Create(const ComponentRow& row, const PictureButtonRow& button) {
  return this->*button.slot = Add(std::make_unique<tk::PictureButton>(
             row.name, row.bounds, services_.pictures(row.name), services_.scaled_pictures(row.name)));
}

tk::Component* TFSum::Create(const ComponentRow& row, const LabelRow& label) {
  return this->*label.slot =
             Add(std::make_unique<tk::Label>(row.name, row.bounds, label.caption, label.style));
}

tk::Component* TFSum::Create(const ComponentRow& row, const ButtonRow& button) {
  return this->*button.slot =
             Add(std::make_unique<tk::PushButton>(row.name, row.bounds, button.caption, kWindowFont));
}

tk::Component* TFSum::Create(const ComponentRow& row, const TimerRow& timer) {
  auto* created = Add(std::make_unique<tk::Timer>(row.name, timer.interval_ms));
  this->*timer.slot = created;
  created->on_tick = [this, tick = timer.tick](tk::Component& s) { (this->*tick)(s); };
  return created;
}

void TFSum::FormCreate(tk::Form&) {
  ImSum->SetEnabled(true);
  lesson_.TaskNo = 0;
  lesson_.SmileLeft = 1282;
  services_.random.Seed(
      static_cast<uint32_t>(services_.application.GetPlatform().HighResolutionCounter()));
}
