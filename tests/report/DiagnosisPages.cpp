// Writes pages with the diagnosis's parts for simulated pupils (findings, facts, slips and a practice
// sheet between other text), in the page's own style, for the print checks.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "report/page/DiagnosisHtml.h"
#include "report/page/DiagnosisStyle.h"
#include "report/page/ReportStyle.h"
#include "report/sheet/PracticeSheetHtml.h"
#include "report/sheet/PracticeSheetStyle.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;
using simulated::SlipKind;

// A fixed instant in milliseconds, used in place of the clock, so the diagnosis does not depend on
// the day the program runs.
constexpr int64_t kNowMs = 1'800'000'000'000;

// One page's input; the name becomes the file name, so it must be unique, or a later page would
// overwrite an earlier one.
struct Pupil {
  const char* name;
  simulated::PupilTraits traits;
  int32_t score;
};

// Each inner triple pairs two addends with a wrong sum: 7 + 8 is held to be 14, not 15, and the
// three facts in "facts" all give 12 instead of 13.
const Pupil kPupils[] = {
    {"carry-ignored", {Habit::kCarryIgnored, {{{7, 8}, 14}}, {{SlipKind::kOtherDigit, 0.05}}}, 0},
    {"zero", {Habit::kZero, {}, {{SlipKind::kOtherDigit, 0.1}}}, 12},
    {"facts", {Habit::kRight, {{{6, 7}, 12}, {{5, 8}, 12}, {{4, 9}, 12}}, {}}, 12},
    {"slips", {Habit::kRight, {}, {{SlipKind::kOtherDigit, 0.2}, {SlipKind::kBoxLeftEmpty, 0.05}}}, 6},
};

std::string Page(const Pupil& pupil) {
  simulated::SimulatedPupil child(pupil.traits, 11);
  // 86400000 ms is one day, so the time handed to the play lies a day before the moment of
  // diagnosis.
  const diagnosis::Diagnosis diagnosis =
      diagnosis::Diagnose(child.PlayRelevant(pupil.score, 20, kNowMs - 86400000), kNowMs);
  // The first literal is wrapped in Markup because two plain literals cannot be joined with +; the
  // outer parentheses make Text() apply to the whole chain.
  return (report::Markup("<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><style>") +
          report::kReportStyle + report::kDiagnosisStyle + report::kPracticeSheetStyle +
          "</style></head><body><main><section class=\"pupil\"><h3>Что пока получается не всегда</h3>" +
          report::FindingsHtml(diagnosis) + "<p>Перед листом.</p>" +
          report::PracticeSheetHtml(report::ChoosePracticeSheet(diagnosis, std::nullopt, pupil.score, 5),
                                    "practice-1") +
          "<p>После листа.</p></section></main></body></html>")
      .Text();
}

}  // namespace

// Usage: report_diagnosis_pages FOLDER; writes FOLDER/<pupil>.html.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: report_diagnosis_pages FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const Pupil& pupil : kPupils) {
    // The temporary stream closes at the end of this statement, so each page is written out before
    // the next begins.
    std::ofstream(folder / (std::string(pupil.name) + ".html")) << Page(pupil);
  }
  return 0;
}
