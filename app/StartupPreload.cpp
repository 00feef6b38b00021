// Opening the window's fonts and decoding every built-in picture on a thread of its own.
#include "app/StartupPreload.h"

#include <variant>

#include "app/Pictures.h"
#include "app/StoredDescription.h"
#include "assets/EmbeddedPictures.h"
#include "toolkit/ThreadEnd.h"

StartupPreload::StartupPreload(tk::FontSource& fonts) : fonts_(fonts), worker_([this] { Work(); }) {}

StartupPreload::~StartupPreload() {
  if (worker_.joinable()) worker_.join();
}

void StartupPreload::Work() {
  try {
    fonts_.Get(kWindowFont);
    for (const ComponentRow& row : StoredDescription()) {
      if (const auto* label = std::get_if<LabelRow>(&row.kind)) fonts_.Get(label->style.font);
    }
    for (int i = 0; i < kEmbeddedPictureCount; ++i) {
      const std::string name = kEmbeddedPictures[i].name;
      pictures_.emplace(name, LoadBuiltInPicture(name));
    }
  } catch (...) {
    failure_ = std::current_exception();
  }
  tk::EndToolkitUseOnThisThread();
}

void StartupPreload::Finish() {
  if (worker_.joinable()) worker_.join();
  if (failure_) std::rethrow_exception(failure_);
}

PictureSource StartupPreload::Pictures() {
  // Each picture goes to its one component: it is handed over, not copied.
  return [this](const std::string& name) {
    auto decoded = pictures_.extract(name);
    return decoded ? std::move(decoded.mapped()) : LoadBuiltInPicture(name);
  };
}
