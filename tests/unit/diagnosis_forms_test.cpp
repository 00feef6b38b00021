// What each form of each wrong procedure writes, against the worked examples teachers report and the
// columns worked by hand; a total longer than the boxes as the boxes show it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "diagnosis/Catalogue.h"
#include "diagnosis/Digits.h"
#include "tests/support/CatalogueRow.h"

namespace {

// One row of the table: the procedure and form to follow, the task given, and the number that must
// come out. The last field is set only in rows where the child also has a sum wrong.
struct FormCase {
  const char* key;
  // Counts from 0 into the procedure's forms, which are variants of one habit. For 57 + 67, form 0
  // of "carry-ignored" writes the tens' 11 whole and gives 114, while form 1 keeps only its last
  // digit and gives 14.
  size_t form;
  int first;
  int second;
  // A number, not box text, so zeros in front vanish: 570 + 480 with the final carry dropped
  // leaves 050, given here as 50.
  int written;
  // A sum the child gives wrong, in every column where it comes: {smaller, larger, result}.
  std::array<int, 3> fact = {0, 0, -1};
};

class FormTest : public testing::TestWithParam<FormCase> {};

// Looks the procedure up by key, builds the child's wrong sums and compares what the form writes
// with the row.
TEST_P(FormTest, WritesWhatAChildFollowingItWrites) {
  const FormCase& row = GetParam();
  const diagnosis::Procedure* procedure = diagnosis_test::FindProcedure(row.key);
  // An ASSERT leaves the test here, because the next lines dereference the pointer.
  ASSERT_NE(procedure, nullptr) << row.key;
  ASSERT_LT(row.form, procedure->forms.size()) << row.key;
  // Made anew for each row, so a wrong sum from one row can't reach another.
  diagnosis::FactTable facts;
  // The default result of -1 means no wrong sum, and 0 would still count as one. With {7, 8, 14},
  // the units of 47 + 38 give 14, the 4 is written and the carry ignored, so the row expects 74
  // and not 75.
  if (row.fact[2] >= 0) facts.Set({row.fact[0], row.fact[1]}, row.fact[2]);
  EXPECT_EQ(diagnosis::Writes(*procedure, row.form, row.first, row.second, facts), row.written)
      << row.key << " form " << row.form << ": " << row.first << " + " << row.second;
}

// Some rows expect the right sum, to pin down where a habit must not show: "tens-written" gives 37
// for 23 + 14, which has no carry. From the left, 347 + 285 writes 5, then 2 of 12 with the 1
// carried to the units, then 13 whole: 5213.
INSTANTIATE_TEST_SUITE_P(
    Table, FormTest,
    testing::Values(
        FormCase{"column-sums-written", 0, 47, 38, 715},
        FormCase{"column-sums-written", 0, 74, 56, 1210},
        FormCase{"column-sums-written", 0, 23, 37, 510},
        FormCase{"column-sums-written", 0, 347, 285, 51212},
        // 16|16|16 has six digits: the boxes show the last five.
        FormCase{"column-sums-written", 0, 888, 888, 61616},
        FormCase{"column-sums-written", 0, 347, 5, 3412}, FormCase{"carry-ignored", 0, 57, 67, 114},
        FormCase{"carry-ignored", 0, 347, 285, 522}, FormCase{"carry-ignored", 0, 456, 378, 724},
        FormCase{"carry-ignored", 1, 57, 67, 14}, FormCase{"final-carry-dropped", 0, 57, 67, 24},
        FormCase{"final-carry-dropped", 0, 570, 480, 50}, FormCase{"tens-written", 0, 47, 38, 121},
        // 7 + 5 = 12: writes 1, carries 2; 4 + 8 + 2 = 14: writes 1, carries 4; 3 + 2 + 4.
        FormCase{"tens-written", 0, 347, 285, 911}, FormCase{"tens-written", 0, 23, 14, 37},
        FormCase{"left-to-right", 0, 58, 67, 116}, FormCase{"left-to-right", 1, 58, 67, 16},
        FormCase{"left-to-right", 0, 347, 285, 5213}, FormCase{"left-to-right", 0, 57, 61, 19},
        FormCase{"added-to-every-column", 0, 52, 3, 85}, FormCase{"added-to-every-column", 0, 43, 5, 98},
        FormCase{"added-to-every-column", 0, 5, 47, 102},
        FormCase{"added-to-every-column", 1, 47, 5, 912},
        FormCase{"added-to-every-column", 0, 52, 31, 83}, FormCase{"all-digits-added", 0, 52, 3, 10},
        FormCase{"all-digits-added", 0, 3, 846, 21}, FormCase{"all-digits-added", 0, 52, 31, 83},
        FormCase{"misaligned", 0, 425, 36, 785}, FormCase{"misaligned", 0, 47, 5, 97},
        FormCase{"misaligned", 0, 25, 347, 597}, FormCase{"zero", 0, 40, 25, 60},
        FormCase{"zero", 0, 4, 5, 9}, FormCase{"zero", 0, 308, 47, 315},
        FormCase{"zero", 1, 308, 47, 305}, FormCase{"zero-as-one", 0, 40, 25, 66},
        FormCase{"zero-as-one", 0, 105, 203, 318}, FormCase{"carry-invented", 0, 22, 61, 93},
        FormCase{"carry-invented", 0, 23, 14, 47}, FormCase{"carry-invented", 0, 58, 67, 125},
        FormCase{"shifted", 0, 40, 45, 850}, FormCase{"shifted", 1, 40, 45, 8},
        FormCase{"shifted", 1, 3, 4, 7}, FormCase{"reversed", 0, 40, 45, 58},
        FormCase{"reversed", 0, 70, 50, 21}, FormCase{"reversed", 1, 23, 14, 73},
        FormCase{"reversed", 1, 58, 67, 1511}, FormCase{"reversed", 1, 347, 285, 12125},
        // The research's rows added for children who change: counting on counts the start too.
        FormCase{"counting-on", 0, 8, 3, 10}, FormCase{"counting-on", 0, 47, 38, 74},
        FormCase{"counting-on", 0, 12, 21, 33}, FormCase{"column-difference", 0, 47, 38, 11},
        FormCase{"column-difference", 0, 52, 36, 24}, FormCase{"column-difference", 0, 425, 36, 411},
        FormCase{"shared-only", 0, 425, 36, 61}, FormCase{"shared-only", 0, 307, 45, 52},
        FormCase{"shared-only", 0, 47, 38, 85}, FormCase{"operand-reversed", 0, 1, 19, 92},
        FormCase{"operand-reversed", 0, 3, 15, 54}, FormCase{"operand-reversed", 0, 47, 38, 157},
        FormCase{"operand-reversed", 1, 47, 38, 85}, FormCase{"operand-reversed", 1, 3, 15, 54},
        // A sum not yet known worked into the habit's own columns: 7 + 8 -> 14 with the carry ignored,
        // and with tens written (14: writes 1, carries 4).
        FormCase{"carry-ignored", 0, 47, 38, 74, {7, 8, 14}},
        FormCase{"tens-written", 0, 47, 38, 111, {7, 8, 14}},
        FormCase{"column-sums-written", 0, 47, 38, 714, {7, 8, 14}}));

TEST(CatalogueTest, EveryRowHasAKeyOfItsOwnFormsAndWords) {
  for (const diagnosis::Procedure& procedure : diagnosis::Catalogue()) {
    // Compares addresses, not contents: if two rows shared a key, the lookup could return only one
    // of them and the other would fail here.
    EXPECT_EQ(diagnosis_test::FindProcedure(procedure.key), &procedure) << procedure.key;
    EXPECT_FALSE(procedure.forms.empty()) << procedure.key;
    EXPECT_FALSE(procedure.words.does.empty()) << procedure.key;
    EXPECT_FALSE(procedure.words.did.empty()) << procedure.key;
    EXPECT_FALSE(procedure.practice.empty()) << procedure.key;
  }
}

// Five boxes read from the left, with "_" for a blank, and the number expected from them; -1
// stands for no number. Both tests below use it.
struct BoxesCase {
  const char* boxes;
  int shown;
};

class WrittenNumberTest : public testing::TestWithParam<BoxesCase> {};

// Blanks before the digits count for nothing, but each one after them is worth a place: "__85_" is
// 850. A blank between digits, as in "1_5__", gives -1.
TEST_P(WrittenNumberTest, ReadsBlanksRightOfTheDigitsAsPlacesMovedFrom) {
  EXPECT_EQ(diagnosis::WrittenNumber(GetParam().boxes), GetParam().shown) << GetParam().boxes;
}

INSTANTIATE_TEST_SUITE_P(Table, WrittenNumberTest,
                         testing::Values(BoxesCase{"__85_", 850}, BoxesCase{"__125", 125},
                                         BoxesCase{"_____", -1}, BoxesCase{"1_5__", -1},
                                         BoxesCase{"8____", 80000}));

// A fixture of its own keeps the two tables apart, since a TEST_P runs on every row instantiated
// for its fixture.
class ShownNumberTest : public testing::TestWithParam<BoxesCase> {};

TEST_P(ShownNumberTest, ReadsTheNumberTheBoxesShow) {
  EXPECT_EQ(diagnosis::ShownNumber(GetParam().boxes), GetParam().shown) << GetParam().boxes;
}

// Zeros in front drop out, so "_0012" is 12, while a gap makes "1_125" no number at all. The name
// Table can be used again because the fixture's name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Table, ShownNumberTest,
                         testing::Values(BoxesCase{"__125", 125}, BoxesCase{"_0012", 12},
                                         BoxesCase{"_____", -1}, BoxesCase{"1_5__", -1},
                                         BoxesCase{"1_125", -1}, BoxesCase{"61616", 61616}));

}  // namespace
