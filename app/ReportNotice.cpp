// The message box of the report, shown in a window of exactly its size with the toolkit's own loop.
#include "app/ReportNotice.h"

#include <cstdio>
#include <exception>

#include "app/Pictures.h"
#include "lesson/USum.h"
#include "report/words/PracticeSwitchWords.h"
#include "storage/PathNames.h"
#include "toolkit/Application.h"
#include "toolkit/FontLibrary.h"
#include "toolkit/Form.h"
#include "toolkit/SdlPlatform.h"

namespace {

constexpr const char* kPageTitle = "Успехи учеников";
constexpr const char* kTableTitle = "Все задачи таблицей";

tk::MessageBox Warning(const std::string& title, const std::string& text) {
  return tk::MessageBox(title, text, tk::BoxIcon::kWarning, {{"OK", tk::ModalResult::kOk}}, 0,
                        tk::ModalResult::kOk);
}

// What to look at when a file in the data folder cannot be written, and the program's own line.
std::string WhyNotWritten(const std::string& path, const std::string& why) {
  // The path is made absolute because a name such as history.sqlite is relative to the working
  // folder, which a reader of the box cannot see. The system's reason comes last and is added as
  // it is, with no full stop after it.
  return storage::AbsolutePath(path) +
         "\nПроверьте, что в этой папке можно писать и что на месте файла\nнет ссылки, папки или "
         "другого особого файла.\nПричина (как её назвала система):\n" +
         why;
}

// The box made twice: once to be measured in the window's fonts, once to be shown in a window made
// to its size.
template <typename MakeBox>
void ShowInItsOwnWindow(const std::string& title, const MakeBox& make_box) {
  // A failure here, such as no display, ends as a line on stderr: the callers are already
  // reporting another failure and get no result back.
  try {
    // Comes before the fonts and the platform are made, as in the program's own start-up.
    tk::SdlPlatform::PrepareProcess();
    tk::FontLibrary fonts;
    tk::SdlPlatform platform(kLayoutExtent);
    // Made before the window exists, against the layout's screen size, because the box needs a
    // form and its fonts to be measured.
    tk::Form form(title, tk::colors::kGreen, platform.LayoutScreenSize(), fonts, platform);
    tk::MessageBox measured = make_box();
    { const tk::ModalScope opened = form.OpenModal(measured); }
    platform.OpenSmallWindow(title, LoadBuiltInIcon(), tk::colors::kGreen,
                             {measured.Bounds().width, measured.Bounds().height});
    // The form still has the size of the full layout; it now takes the one the platform reports
    // for the small window.
    form.Resize(platform.LayoutScreenSize());
    tk::Application application(platform);
    application.Attach(form);
    // A fresh box, since the measured one has already been opened and closed in this form.
    application.ShowModal(make_box());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "column-addition: the message cannot be shown: %s\n", error.what());
  }
}

}  // namespace

// Here the file was written and only the browser failed, so the advice about the folder is left
// out. The text puts a full stop after `why`, which should come without one.
tk::MessageBox PageNotOpenedBox(const std::string& page_path, const std::string& why) {
  return Warning(kPageTitle, "Страница с успехами учеников записана в файл\n" +
                                 storage::AbsolutePath(page_path) +
                                 ",\nно открыть её в браузере не удалось:\n" + why +
                                 ".\nОткройте этот файл в браузере сами.");
}

tk::MessageBox PageNotWrittenBox(const std::string& page_path, const std::string& why) {
  return Warning(kPageTitle, "Страницу с успехами учеников не удалось записать в файл\n" +
                                 WhyNotWritten(page_path, why));
}

tk::MessageBox TableNotWrittenBox(const std::string& csv_path, const std::string& why) {
  return Warning(kTableTitle,
                 "Таблицу всех задач не удалось записать в файл\n" + WhyNotWritten(csv_path, why));
}

tk::MessageBox SwitchNotSetBox(const pupils::Pupil& pupil, bool on, const std::string& history_path,
                               const std::string& why) {
  // The title is the menu item's own wording for this pupil and direction, and ShowSwitchNotSet
  // gives the window the same one.
  return Warning(report::practice_words::MenuItemToTurn(pupil, on),
                 std::string(on ? "Включить" : "Выключить") + " подбор задач по ошибкам " +
                     std::string(pupil.russian_for) +
                     " не удалось: всё осталось как было.\nИсторию учеников не удалось записать в "
                     "файл\n" +
                     WhyNotWritten(history_path, why));
}

void ShowPageNotOpened(const std::string& page_path, const std::string& why) {
  ShowInItsOwnWindow(kPageTitle, [&] { return PageNotOpenedBox(page_path, why); });
}

void ShowPageNotWritten(const std::string& page_path, const std::string& why) {
  ShowInItsOwnWindow(kPageTitle, [&] { return PageNotWrittenBox(page_path, why); });
}

void ShowTableNotWritten(const std::string& csv_path, const std::string& why) {
  ShowInItsOwnWindow(kTableTitle, [&] { return TableNotWrittenBox(csv_path, why); });
}

void ShowSwitchNotSet(const pupils::Pupil& pupil, bool on, const std::string& history_path,
                      const std::string& why) {
  ShowInItsOwnWindow(report::practice_words::MenuItemToTurn(pupil, on),
                     [&] { return SwitchNotSetBox(pupil, on, history_path, why); });
}
