// The switch's part of a pupil's section: sentences in <p>, the command as code a parent can copy. On
// the screen only: it is turned at the computer, and the printed pupil keeps to two sheets.
#include "report/page/PracticeSwitchHtml.h"

#include "lesson/Pupils.h"
#include "report/markup/Markup.h"
#include "report/words/PracticeSwitchWords.h"

namespace report {

Markup PracticeSwitchHtml(const PupilFigures& figures) {
  const pupils::Pupil* pupil = pupils::PupilCoded(figures.pupil);
  if (!pupil) return {};
  const bool on = figures.chosen.switch_on;
  Markup html = "<div class=\"practice-switch screen-only\"><h3>" + Html(practice_words::kHeading) +
                "</h3><p>" + Html(practice_words::SwitchState(on)) + "</p>";
  if (on) html += "<p>" + Html(practice_words::ChosenOfLatest(figures.chosen)) + "</p>";
  html += "<p>" + Html(on ? "Выключить: " : "Включить: ") + "<code>" +
          Html(practice_words::CommandToTurn(*pupil, !on)) + "</code>" +
          Html(" или пункт меню программы «" + practice_words::MenuItemToTurn(*pupil, !on) + "».") +
          "</p></div>";
  return html;
}

}  // namespace report
