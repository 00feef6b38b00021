// The page's one sentence on the table of every task, which is written on request, not with the page.
#pragma once

#include "report/markup/Markup.h"
#include "report/table/CsvBeside.h"

namespace report {

// The menu entry that writes the table beside the page the menu's «Успехи учеников» writes.
inline constexpr const char* kCsvMenuEntry = "Все задачи таблицей (CSV)";

// The link to the CSV when it is there, with when it was written; else what writes it there. All the
// page's wording on the CSV is here.
Markup CsvHint(const CsvBeside& csv);

}  // namespace report
