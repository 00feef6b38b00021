// The CSV's link, percent-encoded, and the sentence around it.
#include "report/page/CsvHint.h"

#include <cctype>

#include "report/markup/Markup.h"
#include "report/words/RussianWords.h"

namespace report {
namespace {

// The CSV's name as a relative link: every byte but the unreserved ones percent-encoded.
std::string LinkTo(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string link;
  for (const char c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      link += c;
    } else {
      link += '%';
      link += kHex[byte >> 4];
      link += kHex[byte & 15];
    }
  }
  return link;
}

// "пункт меню «…» или команда …": only what writes the very file the link names.
Markup WhatWritesIt(const CsvBeside& csv) {
  Markup command = "<code>" + Html(csv.command) + "</code>";
  if (!csv.menu_writes_it) return Html("команда ") + command;
  return Html("пункт меню «" + std::string(kCsvMenuEntry) + "» или команда ") + command;
}

}  // namespace

Markup CsvHint(const CsvBeside& csv) {
  Markup html("<p class=\"csv-hint\">");
  if (!csv.written_at) {
    return html +
           Html(
               "Таблицу всех задач с каждой проверкой для Excel или LibreOffice запишет рядом со "
               "страницей ") +
           WhatWritesIt(csv) + ".</p>";
  }
  return html + Html("Все задачи с каждой проверкой — в таблице ") + "<a href=\"" +
         Html(LinkTo(csv.name)) + "\">" + Html(csv.name) + "</a>" +
         Html(" рядом со страницей (записана " + DateTime(*csv.written_at) + "); обновит её ") +
         WhatWritesIt(csv) + ".</p>";
}

}  // namespace report
