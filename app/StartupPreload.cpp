// Opening the window's fonts and decoding and resampling its built-in pictures on a thread of its own.
#include "app/StartupPreload.h"

#include <cctype>
#include <variant>
#include <vector>

#include "app/Pictures.h"
#include "app/StoredDescription.h"
#include "assets/EmbeddedPictures.h"
#include "toolkit/ThreadEnd.h"

namespace {

// The fonts the window's components are drawn in.
std::vector<tk::FontSpec> WindowFonts() {
  std::vector<tk::FontSpec> fonts{kWindowFont};
  for (const ComponentRow& row : StoredDescription()) {
    if (const auto* label = std::get_if<LabelRow>(&row.kind)) fonts.push_back(label->style.font);
  }
  return fonts;
}

// The smileys that fall into the chest, one a task: they appear only after the start.
bool IsRewardPicture(const std::string& name) {
  return name.starts_with("ImS") && name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[3]));
}

}  // namespace

StartupPreload::StartupPreload(tk::FontSource& fonts) : fonts_(fonts) {
  StartWorker([this] { Preload(); });
}

StartupPreload::~StartupPreload() { WaitForWorker(); }

void StartupPreload::StartWorker(std::function<void()> work) {
  worker_ = std::thread([this, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      failure_ = std::current_exception();
    }
    tk::EndToolkitUseOnThisThread();
  });
}

void StartupPreload::WaitForWorker() {
  if (worker_.joinable()) worker_.join();
}

void StartupPreload::Preload() {
  for (const tk::FontSpec& font : WindowFonts()) fonts_.Get(font);
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    const std::string name = kEmbeddedPictures[i].name;
    tk::Bitmap picture = LoadBuiltInPicture(name);
    picture_sizes_.emplace(name, picture.GetSize());
    pictures_.emplace(name, std::move(picture));
  }
}

void StartupPreload::Finish() {
  WaitForWorker();
  if (failure_) std::rethrow_exception(failure_);
}

PictureSource StartupPreload::Pictures() {
  // Each picture goes to its one component: it is handed over, not copied.
  return [this](const std::string& name) {
    auto decoded = pictures_.extract(name);
    return decoded ? std::move(decoded.mapped()) : LoadBuiltInPicture(name);
  };
}

void StartupPreload::PrepareScale(double factor) {
  WaitForWorker();
  if (factor == 1.0 || failure_) return;
  StartWorker([this, factor] { PrepareScaled(factor); });
}

void StartupPreload::PrepareScaled(double factor) {
  for (const tk::FontSpec& font : WindowFonts()) fonts_.Get(tk::ScaledBy(font, factor));
  // Only the pictures shown at the start: the others are resampled when they first appear.
  for (const ComponentRow& row : StoredDescription()) {
    const auto size = picture_sizes_.find(row.name);
    if (!row.visible || size == picture_sizes_.end()) continue;
    if (const tk::Picture::ScaledSource scaled = BuiltInScaled(row.name)) {
      scaled_pictures_.emplace(row.name, scaled(tk::Picture::ScaledSize(size->second, factor)));
    }
  }
}

void StartupPreload::PrepareReward(double factor) {
  WaitForWorker();
  if (factor == 1.0 || failure_) return;
  std::packaged_task<std::map<std::string, tk::Bitmap>()> task(
      [this, factor] { return ScaledReward(factor); });
  reward_pictures_ = task.get_future();
  // A failure travels in the future to the paint that asks for the smiley, which names it.
  worker_ = std::thread([task = std::move(task)]() mutable {
    task();
    tk::EndToolkitUseOnThisThread();
  });
}

std::map<std::string, tk::Bitmap> StartupPreload::ScaledReward(double factor) const {
  std::map<std::string, tk::Bitmap> smileys;
  for (const auto& [name, size] : picture_sizes_) {
    if (!IsRewardPicture(name)) continue;
    if (const tk::Picture::ScaledSource scaled = BuiltInScaled(name)) {
      smileys.emplace(name, scaled(tk::Picture::ScaledSize(size, factor)));
    }
  }
  return smileys;
}

tk::Bitmap StartupPreload::TakePrepared(const std::string& name, tk::Size size) {
  // The smileys are ready long before the first fall; asked sooner, the paint waits for them.
  if (reward_pictures_.valid()) scaled_pictures_.merge(reward_pictures_.get());
  auto prepared = scaled_pictures_.extract(name);
  if (prepared && prepared.mapped().GetSize() == size) return std::move(prepared.mapped());
  return {};
}

ScaledPictureSource StartupPreload::ScaledPictures() {
  return [this](const std::string& name) -> tk::Picture::ScaledSource {
    tk::Picture::ScaledSource built_in = BuiltInScaled(name);
    if (!built_in) return {};
    return [this, name, built_in](tk::Size size) {
      tk::Bitmap prepared = TakePrepared(name, size);
      return prepared.Empty() ? built_in(size) : std::move(prepared);
    };
  };
}
