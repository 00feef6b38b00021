// The program's pupils, one row each: how the lesson numbers them, the name the history and the score
// file go by, the words the parents' page and --history call them by, and the picture of their head.
// Header only and pure, so the lesson and the report read the same rows without linking each other.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pupils {

// Which past-tense form a sentence about the pupil takes: "решала" or "решал".
enum class Gender { kFeminine, kMasculine };

struct Pupil {
  uint8_t number;                // LessonState::Pupil once chosen (0 is none yet)
  std::string_view code;         // the history's name and the score file's stem
  std::string_view english;      // "AS (girl)" in --history
  std::string_view russian;      // the heading of the pupil's section on the page
  std::string_view russian_for;  // "девочке": whom the desktop menu's practice items are for
  Gender gender;
  const char* head_picture;  // the picture component the pupil is chosen by
};

inline constexpr std::array<Pupil, 2> kPupils = {{
    {1, "AS", "girl", "Девочка", "девочке", Gender::kFeminine, "ImA"},
    {2, "ES", "boy", "Мальчик", "мальчику", Gender::kMasculine, "ImE"},
}};
// The two heads the lesson offers to choose from.
inline constexpr const Pupil& kGirl = kPupils[0];
inline constexpr const Pupil& kBoy = kPupils[1];

// The row of the pupil the lesson numbers `number`, or nullptr (none chosen yet).
constexpr const Pupil* PupilNumbered(uint8_t number) {
  for (const Pupil& pupil : kPupils) {
    if (pupil.number == number) return &pupil;
  }
  return nullptr;
}

// The row of the pupil the history names `code`, or nullptr for a name that is not the program's own
// (a history may hold any name, and the page gives it a section too).
constexpr const Pupil* PupilCoded(std::string_view code) {
  for (const Pupil& pupil : kPupils) {
    if (pupil.code == code) return &pupil;
  }
  return nullptr;
}

// The score file of the pupil the history names `code`, in the working folder: "AS.txt".
inline std::string ScoreFileOf(std::string_view code) { return std::string(code) + ".txt"; }

}  // namespace pupils
