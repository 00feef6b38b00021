// The CSV's link, percent-encoded, and the sentence around it.
#include "report/CsvHint.h"

#include <cctype>

#include "report/Markup.h"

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

}  // namespace

Markup CsvHint(const std::string& csv_name) {
  return "<span class=\"csv-hint\">" +
         Html("Все задачи с каждой проверкой — таблицей для Excel или LibreOffice: ") + "<a href=\"" +
         Html(LinkTo(csv_name)) + "\">" + Html(csv_name) + "</a>. " +
         Html("Её записывает и обновляет пункт «" + std::string(kCsvMenuEntry) +
              "» в меню программы (рядом со страницей пункта «Успехи учеников») или команда "
              "column-addition-start --history-csv " +
              csv_name +
              ". Вместе со страницей таблица не пишется: за годы занятий она вырастает до десятков "
              "мегабайт, и страница открывалась бы медленно.") +
         "</span>";
}

}  // namespace report
