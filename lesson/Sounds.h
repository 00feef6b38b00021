// The lesson's sounds, played from the working folder.
#pragma once

// A wrong sum, and a digit typed while no sum column is chosen.
inline constexpr const char* kWrongSound = "Sounds/boing.wav";
// A right sum, before the smiley falls.
inline constexpr const char* kRightSound = "Sounds/Drum1.wav";
// A right sum that the help showed: no point, and no drum.
inline constexpr const char* kRightWithHelpSound = "Sounds/kuku.wav";
