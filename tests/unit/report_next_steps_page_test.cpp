// The next steps on the page: where the mistakes gather with the child's counts in the findings and the
// summary, and the telling tasks each with the answer every open cause would give.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "diagnosis/Catalogue.h"
#include "diagnosis/Diagnosis.h"
#include "report/page/DiagnosisHtml.h"
#include "report/text/DiagnosisText.h"
#include "report/words/NextStepsWords.h"
#include "tests/support/CatalogueRow.h"

namespace {

// A diagnosis whose counts agree with each other: 14 tasks with a carry, 0 of them right at the
// first check, and 8 others, all 8 right. That makes the 22 recent tasks and the 14 wrong first
// checks, so keep the sums in step when changing one of them.
diagnosis::Diagnosis CarrySplit() {
  diagnosis::Diagnosis diagnosis;
  diagnosis.recent_tasks = 22;
  diagnosis.wrong_first_checks = 14;
  diagnosis.verdict =
      diagnosis::MistakesGather{{diagnosis::TaskKind::kCarry, {14, 0, 8, 8}, 1e-6, {}}, {}};
  return diagnosis;
}

TEST(NextStepsPageTest, NamesWhereTheMistakesGatherWithTheCounts) {
  const diagnosis::Diagnosis diagnosis = CarrySplit();
  const std::string html = report::FindingsHtml(diagnosis).Text();
  EXPECT_NE(html.find("<li data-finding=\"where-carry\">"), std::string::npos) << html;
  EXPECT_NE(html.find("с переносом — 0 из 14, без переноса — 8 из 8"), std::string::npos) << html;
  // Mistakes that gather are no slips, and the page does not call them too early to tell apart from
  // slips either.
  EXPECT_EQ(html.find("Это описки"), std::string::npos) << html;
  EXPECT_EQ(html.find("от случайных описок"), std::string::npos) << html;
  // The summary takes only the place where the mistakes gather, not the whole diagnosis. std::get
  // throws if the verdict holds another alternative, so this line relies on CarrySplit setting
  // MistakesGather.
  EXPECT_EQ(report::WhereSummary(std::get<diagnosis::MistakesGather>(diagnosis.verdict).where),
            "Главная трудность — задачи с переносом: верно с первого раза с переносом — 0 из 14, без "
            "переноса — 8 из 8");
  // The plain text names the finding by the same key as the page's data-finding attribute,
  // where-carry, and gives the same counts in English.
  std::ostringstream text;
  report::WriteDiagnosisText(diagnosis, text);
  EXPECT_NE(
      text.str().find("where-carry: right at the first check 0 of 14 tasks with a carry, 8 of 8 others"),
      std::string::npos)
      << text.str();
}

TEST(NextStepsPageTest, ListsEachTellingTaskWithTheAnswerOfEveryOpenCause) {
  diagnosis::Diagnosis diagnosis;
  diagnosis.recent_tasks = 8;
  diagnosis.wrong_first_checks = 6;
  // The causes are looked up in the catalogue by key and must be found before the verdict below
  // points to them, so a renamed key stops the test here.
  const diagnosis::Procedure* sums = diagnosis_test::FindProcedure("column-sums-written");
  const diagnosis::Procedure* left = diagnosis_test::FindProcedure("left-to-right");
  ASSERT_NE(sums, nullptr);
  ASSERT_NE(left, nullptr);
  // Each task lists its possible answers: the number, whether it is right, the procedures that
  // lead to it and the addition facts that would. For 58 + 67 the right answer is 125, while
  // writing each column's whole sum gives 11 and 15, so 1115.
  diagnosis.verdict = diagnosis::TooEarly{
      30,
      80,
      {{52, 3, {{55, true, {}, {}}, {85, false, {sums, left}, {}}}},
       {58, 67, {{125, true, {}, {}}, {1115, false, {sums}, {}}, {116, false, {left}, {{7, 8}}}}}}};
  const std::string html = report::FindingsHtml(diagnosis).Text();
  // The wording counts the tasks: "эти два примера" fits the two listed above.
  EXPECT_NE(html.find("эти два примера"), std::string::npos) << html;
  EXPECT_NE(html.find("<li data-telling=\"52+3\"><p class=\"telling-task\">52 + 3 = ?</p>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<li>если получится 55 — это верный ответ</li>"), std::string::npos) << html;
  // Two procedures share the answer 85, so one line must name both, joined by "или".
  EXPECT_NE(html.find("<li>если получится 85 — ребёнок привык записывать под разрядом всю его сумму, "
                      "ничего не перенося, или привык складывать слева направо</li>"),
            std::string::npos)
      << html;
  // Here a procedure and a fact not yet known, 7 + 8, lead to one answer. The procedure comes
  // first and the fact follows with its own verb.
  EXPECT_NE(html.find("<li>если получится 116 — ребёнок привык складывать слева направо, или пока не "
                      "запомнил, сколько будет 7 + 8</li>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("data-telling=\"58+67\""), std::string::npos) << html;
}

}  // namespace
