// The page's HTML: every recorded text passes through Html() on its way in, as Markup admits no other.
#include "report/page/ReportPage.h"

#include "history/HistoryFile.h"
#include "report/charts/SvgCharts.h"
#include "report/markup/Markup.h"
#include "report/page/CsvHint.h"
#include "report/page/DiagnosisStyle.h"
#include "report/page/NextStepsStyle.h"
#include "report/page/PupilSection.h"
#include "report/page/ReportStyle.h"
#include "report/sheet/PracticeSheetStyle.h"
#include "report/words/RussianWords.h"

namespace report {
namespace {

// Nothing may be loaded: pictures come as data: URIs and the style is inline.
constexpr Literal kSecurityPolicy =
    "default-src 'none'; img-src data:; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'";

std::string StateNotice(const PageInput& input) {
  const std::string file = history::kHistoryFileName;
  switch (input.state) {
    case HistoryState::kNone:
      return "Истории занятий пока нет. Она появится, когда ребёнок решит первую задачу в программе "
             "«Сложение чисел».";
    case HistoryState::kDamaged:
      return "Файл истории занятий (" + file +
             ") повреждён, и прочитать его нельзя. Сам файл не изменён. При следующем занятии программа "
             "отложит его под другим именем и начнёт новую историю.";
    case HistoryState::kNewer:
      return "История занятий (" + file +
             ") записана более новой версией программы, и эта версия не умеет её читать. История не "
             "изменена; обновите программу, чтобы увидеть успехи.";
    case HistoryState::kUnreadable:
      return "Историю занятий не удалось прочитать: " + input.problem;
    case HistoryState::kRead:
      break;
  }
  return input.pupils.empty() ? "В истории пока нет ни одной задачи." : "";
}

// Rows made by another hand: the parent learns that the page leaves something out, and how much.
std::string LeftOutNotice(int64_t tasks) {
  return "Задачи со значениями, которых программа записать не могла, на странице не показаны: " +
         Counted(tasks, kTasks) + ".";
}

}  // namespace

std::string ReportPage(const PageInput& input) {
  Markup page =
      "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
      Markup(kSecurityPolicy) +
      "\"><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>Успехи учеников — Сложение чисел</title><style>" +
      kReportStyle + kDiagnosisStyle + kNextStepsStyle + kPracticeSheetStyle + "</style></head><body>" +
      SharedSvgDefinitions() + "<header class=\"page-head\"><h1>Успехи учеников</h1><p>" +
      Html("«Сложение чисел», страница составлена " + DateTime(input.made_at) + ".") +
      "</p></header><main>";
  const std::string notice = StateNotice(input);
  if (!notice.empty()) page += "<p class=\"notice\">" + Html(notice) + "</p>";
  for (const history::Obstacle& obstacle : input.recording_blocked_by)
    page += "<p class=\"notice\">" + Html(RecordingBlockedNotice(obstacle)) + "</p>";
  if (input.state == HistoryState::kRead) {
    for (const SetAsideHistory& aside : input.set_aside)
      page += "<p class=\"notice\">" + Html(SetAsideNotice(aside)) + "</p>";
    if (input.tasks_left_out > 0)
      page += "<p class=\"notice\">" + Html(LeftOutNotice(input.tasks_left_out)) + "</p>";
  }
  for (size_t i = 0; i < input.pupils.size(); ++i)
    page += PupilSection(input.pupils[i], static_cast<int>(i) + 1);
  // Beside another pupil's sections, a line that says nothing happened yet is not worth a sheet of
  // paper: after the last practice sheet it would take one of its own.
  const Markup no_tasks_class = input.pupils.empty() ? Markup("empty") : Markup("empty screen-only");
  for (const std::string& pupil : input.pupils_without_tasks) {
    if (input.state != HistoryState::kRead) break;
    page += "<p class=\"" + no_tasks_class + "\">" + Html(NoTasksYet(pupil)) + "</p>";
  }
  // A parent comes for the child: the spreadsheet is the last word, and of no use on paper.
  if (!input.csv.name.empty()) page += CsvHint(input.csv);
  return (page +
          "</main><footer>Страница не загружает ничего из сети и остаётся на этом компьютере.</footer>"
          "</body></html>\n")
      .Text();
}

}  // namespace report
