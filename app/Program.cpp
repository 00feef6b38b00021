// The program's start-up, step by step.
#include "app/Program.h"

#include <cstdio>

#include "app/Pictures.h"
#include "history/HistoryFile.h"

namespace {

// The history never stands in the child's way: its trouble is a line for whoever reads the terminal.
void ComplainAboutHistory(const std::string& line) {
  std::fprintf(stderr, "column-addition: history: %s\n", line.c_str());
}

}  // namespace

Program::Program(const StepDone& step_done) {
  const auto done = [&step_done](const char* step) {
    if (step_done) step_done(step);
  };
  tk::SdlPlatform::PrepareProcess();  // first: no thread runs yet
  // Opened on the recorder's own thread once the window is shown, so the first frame never waits
  // for it nor shares the processor with it.
  history_ = std::make_unique<history::BackgroundRecorder>(
      history::kHistoryFileName, COLUMN_ADDITION_VERSION, ComplainAboutHistory);
  chooser_ =
      std::make_unique<PracticeChooser>(history::kHistoryFileName, *history_, std::random_device{}());
  PreloadStarted started(fonts_);
  platform_ = std::make_unique<tk::SdlPlatform>(kLayoutExtent);
  done("sdl-video-start");
  // Shown while the preload finishes: the window system's work and the first touch of the window's
  // pixels overlap the decoding. The first frame follows once the window's parts exist.
  platform_->OpenWindow(kWindowCaption, LoadBuiltInIcon(), tk::colors::kGreen);
  done("open-window");
  PicturesDecoded decoded = std::move(started).Finish();
  done("waiting-for-fonts-and-pictures");
  // Resampled on the second thread while the window's parts are made here, then by both threads.
  const double factor = platform_->Scale().Factor();
  ScalingForScreen& scaling =
      preload_.emplace<ScalingForScreen>(std::move(decoded).PrepareScale(factor));
  application_ = std::make_unique<tk::Application>(*platform_);
  sound_ = tk::MakeSdlSoundPlayer([this] { platform_->AnswerWindowSystem(); });
  window_ =
      std::make_unique<TFSum>(FSumServices{*application_, fonts_, *sound_, random_, scaling.Pictures(),
                                           scaling.ScaledPictures(), *chooser_, *chooser_});
  scaling.OpenScaledFonts(factor);
  done("main-window-and-pictures");
}

// The window goes before the platform and the fonts it uses.
Program::~Program() = default;

void Program::ServeWindow() {
  application_->Attach(*window_);
  preload_ = std::get<ScalingForScreen>(std::move(preload_)).Finish();
  application_->WhenFirstIdle([this] {
    history_->Start();
    preload_ = std::get<PicturesReady>(std::move(preload_)).PrepareReward(platform_->Scale().Factor());
  });
}

int Program::Run() {
  ServeWindow();
  application_->Run();
  const std::optional<UnsavedScore>& unsaved = window_->ScoreNotSaved();
  if (!unsaved) return 0;
  // The box that showed the failure, if any, went with the window: the points would be lost unsaid.
  std::fprintf(stderr, "column-addition: %s\n", UnsavedScoreLine(*unsaved).c_str());
  history_->ScoreNotSaved(unsaved->score, unsaved->error_code, unsaved->system_error, unsaved->reason);
  return 1;
}
