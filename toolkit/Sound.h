// Playing WAV files: the sound seam that the lesson uses, and the real player on SDL's audio.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tk {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // Starts the sound and returns at once. A sound still playing is stopped first.
  virtual void PlayAsync(const std::string& path) = 0;
  // Plays the sound and returns when it has ended. A sound still playing is stopped first.
  virtual void PlayToEnd(const std::string& path) = 0;
};

// The real player. The path is relative to the working directory. A missing, unreadable or
// malformed file plays a built-in default sound instead; with no audio device it stays silent.
// `while_waiting` runs every few milliseconds while PlayToEnd waits, so that the window can go on
// answering the window system.
std::unique_ptr<SoundPlayer> MakeSdlSoundPlayer(std::function<void()> while_waiting = {});

}  // namespace tk
