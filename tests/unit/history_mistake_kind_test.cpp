// The kind of each sum column of a wrong answer: one row per kind and the rows that are easy to get
// wrong.
#include <gtest/gtest.h>

#include "history/MistakeKind.h"

namespace {

// Each row puts two addends and a pupil's five boxes through KindsOfColumns, turns the result into
// letters with KindLetters and compares the whole string, so one row fixes the verdict on all five
// columns. A column is judged against the right digit of the true sum, not against what the pupil
// wrote beside it.
struct KindCase {
  const char* what;
  int first;
  int second;
  const char* boxes;     // ten-thousands first, '_' blank
  const char* expected;  // one letter per box, ten-thousands first: R E C N W
};

class MistakeKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(MistakeKindTest, JudgesEachColumnAgainstTheRightSumAndItsCarries) {
  const KindCase& row = GetParam();
  // In 47 + 38 the tens are 4 + 3 + 1 = 8, so a 7 is the digit without the carry and gives C. In
  // 41 + 32 no carry comes in, so 8 instead of 7 gives N.
  EXPECT_EQ(history::KindLetters(history::KindsOfColumns(row.first, row.second, row.boxes)),
            row.expected)
      << row.what;
}

// Wrapping past 9 decides several rows. For 199 + 199 the tens make 19, so 9 is right and 8 is a
// forgotten carry, while 0 is merely wrong. No carry can enter the units, so one too many there is
// W. Before the sum, a blank or a 0 counts as right.
INSTANTIATE_TEST_SUITE_P(
    Table, MistakeKindTest,
    testing::Values(KindCase{"right", 47, 38, "___85", "RRRRR"},
                    KindCase{"units left empty", 47, 38, "___8_", "RRRRE"},
                    KindCase{"carry into the tens forgotten", 47, 38, "___75", "RRRCR"},
                    KindCase{"a carry where none comes in", 41, 32, "___83", "RRRNR"},
                    KindCase{"wrong digit", 41, 32, "___53", "RRRWR"},
                    KindCase{"carry forgotten where the right digit is 0", 55, 46, "__191", "RRRCR"},
                    KindCase{"9 + 9 with a carry, one less", 199, 199, "__388", "RRRCR"},
                    KindCase{"9 + 9 with a carry, 0 is no carry mistake", 199, 199, "__308", "RRRWR"},
                    KindCase{"a wrong column beside a right one", 47, 38, "___82", "RRRRW"},
                    KindCase{"the thousands' 1 left out is left empty", 570, 480, "__050", "RERRR"},
                    KindCase{"the hundreds' 1 of a two-digit sum left out", 57, 68, "___25", "RRERR"},
                    KindCase{"an empty answer is left empty, never a carry", 55, 86, "_____", "RREEE"},
                    KindCase{"one too many in the units is a wrong digit", 41, 32, "___74", "RRRRW"},
                    KindCase{"one too many in the units of a carrying task", 47, 38, "___86", "RRRRW"},
                    KindCase{"the thousands' 1 written as 0", 570, 480, "_0050", "RCRRR"},
                    KindCase{"a 1 before the sum where no carry comes", 41, 32, "__173", "RRNRR"},
                    KindCase{"a 0 before the sum", 41, 32, "__073", "RRRRR"},
                    KindCase{"a hole in the middle", 347, 285, "__6_2", "RRRER"},
                    KindCase{"everything empty", 347, 285, "_____", "RREEE"}));

}  // namespace
