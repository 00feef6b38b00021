// The sheet's column tables. Places are counted from the units (0); the table's cells run from the
// highest place down, as the child reads them.
#include "report/sheet/PracticeColumnHtml.h"

#include <algorithm>
#include <string>

#include "diagnosis/Digits.h"

namespace report {

using diagnosis::DigitAt;
using diagnosis::DigitCount;
using diagnosis::PowerOfTen;
namespace {

int ColumnsOf(const PracticeTask& task) {
  return std::max(DigitCount(task.first), DigitCount(task.second)) + 1;
}

Markup DigitCell(int32_t number, int place) {
  return place < DigitCount(number) ? "<td>" + Markup::Integer(DigitAt(number, place)) + "</td>"
                                    : Markup("<td></td>");
}

Markup AddendRow(Literal row_class, Literal sign, int32_t number, int columns) {
  Markup row = Markup("<tr class=\"") + row_class + "\"><td class=\"sign\">" + sign + "</td>";
  for (int place = columns - 1; place >= 0; --place) row += DigitCell(number, place);
  return row + "</tr>";
}

Markup SumRow(const PracticeTask& task, int columns, bool solved) {
  Markup row("<tr class=\"sum\"><td class=\"sign\"></td>");
  for (int place = columns - 1; place >= 0; --place) {
    const int32_t sum = task.first + task.second;
    row += solved && place < DigitCount(sum)
               ? "<td class=\"box\">" + Markup::Integer(DigitAt(sum, place)) + "</td>"
               : Markup("<td class=\"box\"></td>");
  }
  return row + "</tr>";
}

// Whether the column at `place` receives a carry from the one on its right.
bool ReceivesCarry(const PracticeTask& task, int place) {
  const int32_t below = PowerOfTen(place);
  return place > 0 && task.first % below + task.second % below >= below;
}

// The window marks a carry with a short red bar under the sum box of the column it goes to.
Markup CarryRow(const PracticeTask& task, int columns, bool solved) {
  Markup row("<tr class=\"carries\"><td class=\"sign\"></td>");
  for (int place = columns - 1; place >= 0; --place) {
    row += solved && ReceivesCarry(task, place) ? Markup("<td><span class=\"carry-mark\"></span></td>")
                                                : Markup("<td></td>");
  }
  return row + "</tr>";
}

Markup ColumnHtml(const PracticeTask& task, bool solved) {
  const int columns = ColumnsOf(task);
  return "<table class=\"practice-column\" aria-label=\"" +
         Html(std::to_string(task.first) + " + " + std::to_string(task.second)) + "\">" +
         AddendRow("addend", "", task.first, columns) +
         AddendRow("addend last", "+", task.second, columns) + SumRow(task, columns, solved) +
         CarryRow(task, columns, solved) + "</table>";
}

}  // namespace

Markup PracticeColumnHtml(const PracticeTask& task) { return ColumnHtml(task, false); }

Markup SolvedColumnHtml(const PracticeTask& task) { return ColumnHtml(task, true); }

}  // namespace report
