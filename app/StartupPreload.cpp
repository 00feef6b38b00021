// Opening the window's fonts and decoding and resampling its built-in pictures on a thread of its own,
// stage by stage.
#include "app/StartupPreload.h"

#include <variant>
#include <vector>

#include "app/Pictures.h"
#include "assets/EmbeddedPictures.h"
#include "lesson/StoredDescription.h"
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

}  // namespace

PreloadStarted::PreloadStarted(tk::FontLibrary& fonts)
    : PreloadStage(std::unique_ptr<PreloadWork>(new PreloadWork(fonts))) {}

PicturesDecoded PreloadStarted::Finish() && {
  Work().Finish();
  return PicturesDecoded(TakeWork());
}

ScalingForScreen PicturesDecoded::PrepareScale(double factor) && {
  Work().PrepareScale(factor);
  return ScalingForScreen(TakeWork());
}

PicturesReady ScalingForScreen::Finish() && {
  Work().Finish();
  return PicturesReady(TakeWork());
}

RewardPreparing PicturesReady::PrepareReward(double factor) && {
  Work().PrepareReward(factor);
  return RewardPreparing(TakeWork());
}

PreloadWork::PreloadWork(tk::FontLibrary& fonts) : fonts_(fonts) {
  decoded_ = StartWorker<Decoded>([this] { return Preload(); }, FontUse::kHandedOver);
}

PreloadWork::~PreloadWork() { WaitForWorker(); }

template <typename Result>
std::future<Result> PreloadWork::StartWorker(std::function<Result()> work, FontUse fonts) {
  WaitForWorker();
  std::packaged_task<Result()> task(std::move(work));
  std::future<Result> result = task.get_future();
  std::promise<void> fonts_handed_over;
  worker_ = std::thread([this, fonts, task = std::move(task), starter = std::this_thread::get_id(),
                         go = fonts_handed_over.get_future()]() mutable {
    go.wait();
    task();
    if (fonts == FontUse::kHandedOver) fonts_.HandOver(starter);
    tk::EndToolkitUseOnThisThread();
  });
  // The worker's id is known only once it runs: it waits for the fonts until then.
  if (fonts == FontUse::kHandedOver) fonts_.HandOver(worker_.get_id());
  fonts_handed_over.set_value();
  return result;
}

void PreloadWork::WaitForWorker() {
  if (worker_.joinable()) worker_.join();
}

PreloadWork::Decoded PreloadWork::Preload() {
  for (const tk::FontSpec& font : WindowFonts()) fonts_.Get(font);
  Decoded decoded;
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    const std::string name = kEmbeddedPictures[i].name;
    tk::Bitmap picture = LoadBuiltInPicture(name);
    decoded.sizes.emplace(name, picture.GetSize());
    decoded.pictures.emplace(name, std::move(picture));
  }
  return decoded;
}

void PreloadWork::Finish() {
  try {
    if (scaling_) scaling_->Work();  // beside the worker, rather than waiting for it
    // Joined first: the worker hands the fonts back only after its result is ready.
    WaitForWorker();
    if (decoded_.valid()) {
      Decoded decoded = decoded_.get();
      pictures_ = std::move(decoded.pictures);
      picture_sizes_ = std::move(decoded.sizes);
    }
    if (scaled_.valid()) {
      scaled_.get();
      scaled_pictures_.merge(scaling_->TakeResults());
      scaling_.reset();
    }
  } catch (...) {
    WaitForWorker();
    failed_ = true;
    throw;
  }
}

PictureSource PreloadWork::Pictures() {
  // Each picture goes to its one component: it is handed over, not copied.
  return [this](const std::string& name) {
    auto decoded = pictures_.extract(name);
    return decoded ? std::move(decoded.mapped()) : LoadBuiltInPicture(name);
  };
}

void PreloadWork::PrepareScale(double factor) {
  if (factor == 1.0 || failed_) return;
  std::vector<ScalingJobs::Job> jobs;
  // Only the pictures shown at the start: the others are resampled when they first appear.
  for (const ComponentRow& row : StoredDescription()) {
    const auto size = picture_sizes_.find(row.name);
    if (!row.visible || size == picture_sizes_.end()) continue;
    if (tk::Picture::ScaledSource scaled = BuiltInScaled(row.name)) {
      jobs.push_back({row.name, std::move(scaled), tk::Picture::ScaledSize(size->second, factor)});
    }
  }
  scaling_ = std::make_unique<ScalingJobs>(std::move(jobs));
  scaled_ = StartWorker<void>([jobs = scaling_.get()] { jobs->Work(); }, FontUse::kNone);
}

void PreloadWork::OpenScaledFonts(double factor) {
  if (factor == 1.0) return;
  for (const tk::FontSpec& font : WindowFonts()) fonts_.Get(tk::ScaledBy(font, factor));
}

void PreloadWork::PrepareReward(double factor) {
  if (factor == 1.0 || failed_) return;
  // A failure travels in the future to the paint that asks for the smiley, which names it. The
  // fonts stay here: that paint may come while the worker is still running.
  reward_pictures_ =
      StartWorker<PictureMap>([this, factor] { return ScaledReward(factor); }, FontUse::kNone);
}

PreloadWork::PictureMap PreloadWork::ScaledReward(double factor) const {
  PictureMap reward;
  for (const ComponentRow& row : StoredDescription()) {
    const auto size = picture_sizes_.find(row.name);
    if (!ShownOnlyInReward(row) || size == picture_sizes_.end()) continue;
    if (const tk::Picture::ScaledSource scaled = BuiltInScaled(row.name)) {
      reward.emplace(row.name, scaled(tk::Picture::ScaledSize(size->second, factor)));
    }
  }
  return reward;
}

tk::Bitmap PreloadWork::TakePrepared(const std::string& name, tk::Size size) {
  // The reward's pictures are ready long before the first fall; asked sooner, the paint waits.
  if (reward_pictures_.valid()) scaled_pictures_.merge(reward_pictures_.get());
  auto prepared = scaled_pictures_.extract(name);
  if (prepared && prepared.mapped().GetSize() == size) return std::move(prepared.mapped());
  return {};
}

ScaledPictureSource PreloadWork::ScaledPictures() {
  return [this](const std::string& name) -> tk::Picture::ScaledSource {
    tk::Picture::ScaledSource built_in = BuiltInScaled(name);
    if (!built_in) return {};
    return [this, name, built_in](tk::Size size) {
      tk::Bitmap prepared = TakePrepared(name, size);
      return prepared.Empty() ? built_in(size) : std::move(prepared);
    };
  };
}
