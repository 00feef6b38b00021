// The program entry: the platform, the main window, the event loop.
#include <cstdio>
#include <exception>

#include "app/Pictures.h"
#include "app/StartupPreload.h"
#include "app/USum.h"
#include "toolkit/SdlPlatform.h"

int main() {
  try {
    StartupPreload preload;
    tk::SdlPlatform platform(kLayoutExtent);
    preload.Finish();
    tk::Application application(platform);
    const std::unique_ptr<tk::SoundPlayer> sound = tk::MakeSdlSoundPlayer();
    tk::LcgRandom random;
    TFSum window({application, *sound, random, preload.Pictures()});
    application.Run(window, LoadBuiltInIcon());
    return 0;
  } catch (const std::exception& error) {
    // A missing picture or font, or no display: one line that names it.
    std::fprintf(stderr, "column-addition: %s\n", error.what());
  }
  return 1;
}
