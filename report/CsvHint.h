// The page's word on the table of every task, which is written on request rather than with the page.
#pragma once

#include <string>

#include "report/Markup.h"

namespace report {

// The menu entry that writes the table beside the page the menu's «Успехи учеников» writes.
inline constexpr const char* kCsvMenuEntry = "Все задачи таблицей (CSV)";

// HTML for the page's head: the link to `csv_name`, the CSV beside the page, and how it is written
// or brought up to date. All the page's wording on the CSV is here.
Markup CsvHint(const std::string& csv_name);

}  // namespace report
