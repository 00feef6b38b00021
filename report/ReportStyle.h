// The page's style sheet: the program's green and yellow on screen, two A4 pages per pupil in print.
#pragma once

namespace report {

extern const char* const kReportStyle;

}  // namespace report
