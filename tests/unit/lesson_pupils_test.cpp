// The pupil table: each row is found by the lesson's number and the history's name, and its head is a
// button of the window and a picture the page can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "lesson/Pupils.h"
#include "lesson/StoredDescription.h"
#include "report/page/PupilPicture.h"

namespace {

TEST(PupilTable, EachRowIsFoundByItsNumberAndItsName) {
  for (const pupils::Pupil& pupil : pupils::kPupils) {
    SCOPED_TRACE(std::string(pupil.code));
    EXPECT_NE(pupil.number, 0) << "0 is the lesson's 'none chosen yet'";
    EXPECT_EQ(pupils::PupilNumbered(pupil.number), &pupil);
    EXPECT_EQ(pupils::PupilCoded(pupil.code), &pupil);
  }
  EXPECT_EQ(pupils::PupilNumbered(0), nullptr);
  EXPECT_EQ(pupils::PupilCoded("Kim"), nullptr);
}

TEST(PupilTable, EachHeadIsAButtonOfTheWindowAndAPictureOfThePage) {
  const std::vector<ComponentRow> rows = StoredDescription();
  for (const pupils::Pupil& pupil : pupils::kPupils) {
    SCOPED_TRACE(pupil.head_picture);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const ComponentRow& candidate) {
      return std::string_view(candidate.name) == pupil.head_picture;
    });
    ASSERT_NE(row, rows.end());
    EXPECT_TRUE(std::holds_alternative<PictureButtonRow>(row->kind));
    EXPECT_NE(report::PupilPictureUri(std::string(pupil.code)), "");
  }
}

}  // namespace
