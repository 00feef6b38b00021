// Choosing the practice tasks by the ladder's own draw, and the printed sheet.
#include "report/PracticeSheet.h"

#include <algorithm>
#include <functional>
#include <random>

#include "diagnosis/Digits.h"
#include "diagnosis/PracticeChoice.h"
#include "history/MistakeKind.h"
#include "lesson/LadderDraw.h"
#include "report/Markup.h"

namespace report {
namespace {

using diagnosis::DigitAt;
using diagnosis::DigitCount;

// Draws per kind of task at one score before another score is tried.
constexpr int kDrawsPerScore = 400;
// A score of each rung of the ladder, for a finding the present rung seldom shows.
constexpr int32_t kRungScores[] = {0, 6, 10, 12};
// The addends stand in the worksheet's right three columns, the sum in its five boxes.
constexpr int kSheetColumns = history::kSumBoxes;

using Fits = std::function<bool(int32_t, int32_t)>;

// The list is never empty, and ChoosePracticeTasks relies on that when it takes an index modulo
// its size. With no findings the single test accepts every task, so the pupil's score alone
// decides what is drawn.
std::vector<Fits> KindsOfTask(const diagnosis::Diagnosis& diagnosis) {
  std::vector<Fits> kinds = diagnosis::PracticeForFindings(diagnosis);
  if (kinds.empty()) kinds.push_back([](int32_t, int32_t) { return true; });
  return kinds;
}

class SheetDraw {
 public:
  explicit SheetDraw(uint32_t seed) : random_(seed) {}
  // Gives a number from 0 to count - 1, so count must be above 0. The raw output of mt19937 is
  // fixed by the C++ standard while that of the standard distributions is not, so plain modulo
  // keeps a seed's numbers the same with every library.
  int operator()(int count) { return static_cast<int>(random_() % static_cast<uint32_t>(count)); }

 private:
  std::mt19937 random_;
};

// A new task of `fits` at `score`, else at the other rungs, else any new task at `score`.
PracticeTask DrawFitting(const Fits& fits, int32_t score, const std::vector<PracticeTask>& taken,
                         SheetDraw& draw) {
  // The order of the addends counts: 58 + 67 and 67 + 58 are two different tasks here.
  const auto is_new = [&taken](const std::pair<int32_t, int32_t>& task) {
    return std::none_of(taken.begin(), taken.end(), [&task](const PracticeTask& other) {
      return other.first == task.first && other.second == task.second;
    });
  };
  // The pupil's own score is tried first and then each rung's. A score of 6 makes the list 6, 0,
  // 6, 10, 12, so a test that nothing fits ends after 5 * 400 = 2000 draws instead of looping for
  // ever.
  std::vector<int32_t> scores = {score};
  scores.insert(scores.end(), std::begin(kRungScores), std::end(kRungScores));
  for (const int32_t at : scores) {
    for (int attempt = 0; attempt < kDrawsPerScore; ++attempt) {
      const auto task = ladder::DrawTask(at, draw);
      if (fits(task.first, task.second) && is_new(task)) return {task.first, task.second};
    }
  }
  const auto task = ladder::DrawTask(score, draw);
  return {task.first, task.second};
}

Markup DigitRow(Literal sign, int32_t number) {
  Markup row = Markup("<tr><td class=\"sign\">") + sign + "</td>";
  // Place 0 is the units, so counting down writes the row from left to right. In five columns 46
  // becomes three empty cells, then 4 and 6, which keeps the units of both addends and the last
  // box in one column.
  for (int place = kSheetColumns - 1; place >= 0; --place) {
    row += place < DigitCount(number) ? "<td>" + Markup::Integer(DigitAt(number, place)) + "</td>"
                                      : Markup("<td></td>");
  }
  return row + "</tr>";
}

Markup TaskHtml(const PracticeTask& task) {
  // The empty sign cell shifts the boxes by one column, so that they stand under the digits and
  // not under the plus.
  Markup boxes("<tr class=\"boxes\"><td class=\"sign\"></td>");
  for (int box = 0; box < kSheetColumns; ++box) boxes += "<td class=\"box\"></td>";
  return "<li><table class=\"practice-task\" aria-label=\"" +
         Html(std::to_string(task.first) + " + " + std::to_string(task.second)) + "\">" +
         DigitRow("", task.first) + DigitRow("+", task.second) + boxes + "</tr></table></li>";
}

}  // namespace

std::vector<PracticeTask> ChoosePracticeTasks(const diagnosis::Diagnosis& diagnosis, int32_t score,
                                              uint32_t seed) {
  const std::vector<Fits> kinds = KindsOfTask(diagnosis);
  SheetDraw draw(seed);
  std::vector<PracticeTask> tasks;
  for (int index = 0; index < kPracticeTasks; ++index) {
    // The kinds take turns: with five of them the first gets tasks 0, 5 and 10, the second 1, 6
    // and 11, and the others two each. The growing list is passed along so that a draw can be
    // compared with those before it, and all draws share one generator, so changing one task's
    // draws changes the tasks after it.
    tasks.push_back(DrawFitting(kinds[index % kinds.size()], score, tasks, draw));
  }
  return tasks;
}

Markup PracticeSheetHtml(const std::vector<PracticeTask>& tasks, const std::string& id) {
  Markup html = "<section class=\"practice-sheet\" aria-labelledby=\"" + Html(id) + "\"><h3 id=\"" +
                Html(id) + "\">" + Html("Листок для занятий") + "</h3><p class=\"practice-note\">" +
                Html(
                    "Решите столбиком, как в программе: с единиц, справа налево, перенос — "
                    "маленькой единицей над следующим разрядом. Ответы внизу, вверх ногами.") +
                "</p><ol class=\"practice-tasks\">";
  for (const PracticeTask& task : tasks) html += TaskHtml(task);
  html += "</ol><p class=\"practice-answers\">" + Html("Ответы:");
  for (size_t index = 0; index < tasks.size(); ++index) {
    // Answers are numbered from 1 to match the ordered list above, with a semicolon after each but
    // the last.
    html += " " + Markup::Integer(static_cast<int64_t>(index + 1)) + ") " +
            Markup::Integer(tasks[index].first + tasks[index].second) +
            (index + 1 < tasks.size() ? Markup(";") : Markup());
  }
  return html + "</p></section>";
}

}  // namespace report
