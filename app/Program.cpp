// The program's start-up, step by step.
#include "app/Program.h"

#include "app/Pictures.h"

Program::Program(const StepDone& step_done) {
  const auto done = [&step_done](const char* step) {
    if (step_done) step_done(step);
  };
  preload_ = std::make_unique<StartupPreload>(fonts_);
  platform_ = std::make_unique<tk::SdlPlatform>(kLayoutExtent);
  done("sdl-video-start");
  preload_->Finish();
  done("waiting-for-fonts-and-pictures");
  application_ = std::make_unique<tk::Application>(*platform_);
  sound_ = tk::MakeSdlSoundPlayer([this] { platform_->AnswerWindowSystem(); });
  window_ = std::make_unique<TFSum>(FSumServices{*application_, fonts_, *sound_, random_,
                                                 preload_->Pictures(), preload_->ScaledPictures()});
  // The window is made: from here until the window opens, only the preload uses the fonts.
  preload_->PrepareScale(platform_->Scale().Factor());
  done("main-window-and-pictures");
}

// The window goes before the platform and the fonts it uses.
Program::~Program() = default;

void Program::OpenWindow() {
  application_->Open(*window_, LoadBuiltInIcon());
  preload_->Finish();
  application_->WhenFirstIdle([this] { preload_->PrepareReward(platform_->Scale().Factor()); });
}

void Program::Run() {
  OpenWindow();
  application_->Run();
}
