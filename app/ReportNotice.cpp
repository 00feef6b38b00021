// The message box of the report, shown in a window of exactly its size with the toolkit's own loop.
#include "app/ReportNotice.h"

#include <cstdio>
#include <exception>

#include "app/Pictures.h"
#include "lesson/USum.h"
#include "storage/PathNames.h"
#include "toolkit/Application.h"
#include "toolkit/FontLibrary.h"
#include "toolkit/Form.h"
#include "toolkit/SdlPlatform.h"

namespace {

constexpr const char* kTitle = "Успехи учеников";

}  // namespace

tk::MessageBox PageNotOpenedBox(const std::string& page_path, const std::string& why) {
  return tk::MessageBox(
      kTitle,
      "Страница с успехами учеников записана в файл\n" + storage::AbsolutePath(page_path) +
          ",\nно открыть её в браузере не удалось:\n" + why + ".\nОткройте этот файл в браузере сами.",
      tk::BoxIcon::kWarning, {{"OK", tk::ModalResult::kOk}}, 0, tk::ModalResult::kOk);
}

void ShowPageNotOpened(const std::string& page_path, const std::string& why) {
  try {
    tk::SdlPlatform::PrepareProcess();
    tk::FontLibrary fonts;
    tk::SdlPlatform platform(kLayoutExtent);
    tk::Form form(kTitle, tk::colors::kGreen, platform.LayoutScreenSize(), fonts, platform);
    // A first box, opened once to be measured in the window's fonts: the window is made to its size.
    tk::MessageBox measured = PageNotOpenedBox(page_path, why);
    { const tk::ModalScope opened = form.OpenModal(measured); }
    platform.OpenSmallWindow(kTitle, LoadBuiltInIcon(), tk::colors::kGreen,
                             {measured.Bounds().width, measured.Bounds().height});
    form.Resize(platform.LayoutScreenSize());
    tk::Application application(platform);
    application.Attach(form);
    application.ShowModal(PageNotOpenedBox(page_path, why));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "column-addition: the message on the page cannot be shown: %s\n", error.what());
  }
}
