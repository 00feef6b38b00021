// Russian wording: the grammatical case of a column's name depends on the phrase it stands in.
#include "report/words/RussianWords.h"

#include <array>
#include <cerrno>

#include "history/LocalCalendar.h"
#include "lesson/Pupils.h"
#include "report/words/TaskText.h"
#include "storage/IoError.h"

namespace report {
namespace {

// "в десятках" (where) and "в десятки" (where to), by place from the units up.
constexpr std::array<const char*, history::kSumBoxes> kPlaceWhere = {"единицах", "десятках", "сотнях",
                                                                     "тысячах", "десятках тысяч"};
// A place indexes these two tables unchecked, so it must lie in 0 to kSumBoxes - 1. They hold five
// names: a larger kSumBoxes would leave null pointers at the end, which the string concatenation
// below can't take.
constexpr std::array<const char*, history::kSumBoxes> kPlaceWhereTo = {"единицы", "десятки", "сотни",
                                                                       "тысячи", "десятки тысяч"};
// Genitive, as a month stands after a day's number: "16 мая". kMonths below has the nominative for
// a month that stands alone. Both are read at month - 1, since civil months count from 1.
constexpr std::array<const char*, 12> kMonthsOf = {"янв", "фев", "мар", "апр", "мая", "июн",
                                                   "июл", "авг", "сен", "окт", "ноя", "дек"};
constexpr std::array<const char*, 12> kMonths = {"январь",   "февраль", "март",   "апрель",
                                                 "май",      "июнь",    "июль",   "август",
                                                 "сентябрь", "октябрь", "ноябрь", "декабрь"};
// Monday comes first, so WeekdayDate needs history::WeekdayOf to give 0 for Monday through 6 for
// Sunday.
constexpr std::array<const char*, 7> kWeekdays = {"пн", "вт", "ср", "чт", "пт", "сб", "вс"};

constexpr std::array<const char*, 10> kUnitWords = {"ноль", "один",  "два",  "три",    "четыре",
                                                    "пять", "шесть", "семь", "восемь", "девять"};
constexpr std::array<const char*, 10> kTeenWords = {
    "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
    "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
// The two empty entries keep the index equal to the tens digit: 20 / 10 is 2, "двадцать".
// NumberInWords deals with counts below 20 before it reads this table.
constexpr std::array<const char*, 10> kTensWords = {
    "",          "",           "двадцать",  "тридцать",    "сорок",
    "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};

// One and two agree with the noun: "одна неделя", "две недели", "один день", "два дня".
std::string UnitWord(int64_t unit, NounGender gender) {
  if (unit == 1 && gender == NounGender::kFeminine) return "одна";
  if (unit == 1 && gender == NounGender::kNeuter) return "одно";
  if (unit == 2 && gender == NounGender::kFeminine) return "две";
  return kUnitWords[unit];
}

// Takes 0 to 99 only and checks nothing: a larger or negative count would read outside the tables.
// CountedInWords keeps to that range.
std::string NumberInWords(int64_t count, NounGender gender) {
  if (count < 10) return UnitWord(count, gender);
  if (count < 20) return kTeenWords[count - 10];
  const std::string tens = kTensWords[count / 10];
  // Only the last word agrees with the noun: 21 with a feminine noun is "двадцать" and then
  // "одна". A round ten such as 30 stops at the tens word, or it would end in "ноль".
  return count % 10 == 0 ? tens : tens + " " + UnitWord(count % 10, gender);
}

// Whether the right sum has a digit in `place`: a digit beyond its first is one too many.
bool SumHasPlace(int32_t sum, int place) {
  // Each division drops the lowest digit. For the sum 91, place 1 leaves 9, so there is a digit;
  // place 2 leaves 0, so there is none. A sum of 0 has no place at all, not even the units.
  for (int i = 0; i < place; ++i) sum /= 10;
  return sum > 0;
}

std::string WhatWentWrong(history::MistakeKind kind, int place) {
  switch (kind) {
    case history::MistakeKind::kCarryForgotten:
      // A carry goes into a place, hence the accusative table; a blank or a wrong digit sits in
      // one, hence the other. `place` is where the carry belongs: for 47 + 38 it is 1, "десятки".
      return std::string("забыт перенос в ") + kPlaceWhereTo[place];
    case history::MistakeKind::kCarryWhereNone:
      return std::string("лишний перенос в ") + kPlaceWhereTo[place];
    case history::MistakeKind::kLeftEmpty:
      return std::string("пустая клетка в ") + kPlaceWhere[place];
    case history::MistakeKind::kWrongDigit:
    case history::MistakeKind::kRight:
      break;
  }
  return std::string("другая цифра в ") + kPlaceWhere[place];
}

}  // namespace

std::string PupilHeading(const std::string& pupil) {
  const pupils::Pupil* known = pupils::PupilCoded(pupil);
  return known ? std::string(known->russian) : pupil;
}

std::string NoTasksYet(const std::string& pupil) {
  const pupils::Pupil* known = pupils::PupilCoded(pupil);
  // Only a known pupil of feminine gender gets the feminine verb; a name missing from the table
  // takes the masculine one.
  const bool feminine = known && known->gender == pupils::Gender::kFeminine;
  const char* verb = feminine ? " пока не решала задач" : " пока не решал задач";
  return PupilHeading(pupil) + verb + " — успехи появятся здесь после первого занятия.";
}

std::string Counted(int64_t count, WordForms forms) {
  const int64_t tens = count % 100;
  const int64_t units = count % 10;
  const char* word = forms.many;
  // 11 to 14 take the third form whatever their last digit, and so do 111 or 212, hence the test
  // on the last two digits. So 11 gives "11 задач" but 21 gives "21 задача".
  if (tens < 11 || tens > 14) {
    if (units == 1) word = forms.one;
    if (units >= 2 && units <= 4) word = forms.few;
  }
  return Number(count) + " " + word;
}

std::string CountedInWords(int64_t count, WordForms forms, NounGender gender) {
  if (count < 0 || count >= 100) return Counted(count, forms);
  const std::string counted = Counted(count, forms);
  // The noun's form is still chosen from the digits: "5 недель" is cut at its space to " недель",
  // and "пять" goes before it.
  return NumberInWords(count, gender) + counted.substr(counted.find(' '));
}

std::string Number(int64_t count) {
  const std::string plain = Plain(count);
  const size_t sign = count < 0 ? 1 : 0;
  if (plain.size() - sign < 4) return plain;
  std::string grouped = plain.substr(0, sign);
  for (size_t i = sign; i < plain.size(); ++i) {
    // A separator goes wherever the digits left are a multiple of three: in 146000 at i = 3, with
    // three left. The test i > sign keeps one from the very front, where six are left.
    if (i > sign && (plain.size() - i) % 3 == 0) grouped += "\u202F";
    grouped += plain[i];
  }
  return grouped;
}

const char* KindTitle(history::MistakeKind kind) {
  switch (kind) {
    case history::MistakeKind::kCarryForgotten:
      return "Забытый перенос";
    case history::MistakeKind::kCarryWhereNone:
      return "Лишний перенос";
    case history::MistakeKind::kLeftEmpty:
      return "Пустые клетки";
    case history::MistakeKind::kWrongDigit:
      return "Другая цифра";
    case history::MistakeKind::kRight:
      break;
  }
  return "Верно";
}

std::string MistakeTitle(const MistakeFigure& mistake) {
  if (!mistake.cause) return KindTitle(mistake.kind);
  // A cause with a null procedure is about sums not yet learnt. It must be answered here, because
  // the words are read through that pointer next.
  if (mistake.cause->procedure == nullptr) return "Пока не выученное сложение";
  // The row's words without their worked example.
  const std::string_view does = mistake.cause->procedure->words.does;
  return std::string(does.substr(0, does.find(" (")));
}

std::string MistakeChartTitle(const MistakeFigure& mistake) {
  // Letters of the chart's 12 px type that its 330 px hold.
  constexpr size_t kLettersAtMost = 46;
  const std::string title = MistakeTitle(mistake);
  // Counts letters, not bytes: a Cyrillic letter takes two bytes in UTF-8, so a limit on bytes
  // would cut such a title at about half the length, possibly inside a letter.
  size_t letters = 0;
  size_t last_space = std::string::npos;
  for (size_t at = 0; at < title.size(); ++at) {
    if ((static_cast<unsigned char>(title[at]) & 0xC0) == 0x80) continue;  // inside a letter
    // The limit is passed at the 47th letter, spaces included. The last space noted is at most the
    // 46th, so at most 45 letters remain and the "…" makes 46. With no space so far last_space is
    // npos, and the whole title is kept with "…" after it.
    if (++letters > kLettersAtMost) return title.substr(0, last_space) + "…";
    if (title[at] == ' ') last_space = at;
  }
  return title;
}

std::string EnteredSum(const std::string& boxes) {
  const std::string shown = ShownSum(boxes);
  std::string text;
  for (const char box : shown)
    text += box == history::kBlankBox ? std::string("□") : std::string(1, box);
  return text;
}

std::string ExampleText(const MistakeExample& example) {
  const std::string task = Sum(example.addend1, example.addend2);
  const std::string entered = EnteredSum(example.boxes);
  // Comes before the test for a cause: an answer with nothing in it would otherwise end at
  // "написано" with no digits after it.
  if (entered.empty()) return task + ": ничего не написано";
  if (example.by_cause) return task + ": написано " + entered;
  // A wrong digit where the sum has no such place is an extra one: 55 + 36 is 91, so a digit in
  // place 2 is "лишняя цифра в сотнях". Without this test it would be called "другая цифра".
  if (example.kind == history::MistakeKind::kWrongDigit &&
      !SumHasPlace(example.addend1 + example.addend2, example.place))
    return task + ": написано " + entered + " — лишняя цифра в " + kPlaceWhere[example.place];
  return task + ": написано " + entered + " — " + WhatWentWrong(example.kind, example.place);
}

const char* OutcomeTitle(history::Outcome outcome) {
  switch (outcome) {
    case history::Outcome::kFirstTry:
      return "верно с первого раза";
    case history::Outcome::kAfterMistake:
      return "верно после ошибки";
    case history::Outcome::kWithHelp:
      return "решено с подсказкой";
    case history::Outcome::kLeft:
      break;
  }
  return "не решено";
}

std::string ShortDate(int64_t day) {
  const history::CivilDate date = history::CivilFromDay(day);
  return std::to_string(date.day) + " " + kMonthsOf[date.month - 1];
}

std::string WeekdayDate(int64_t day) {
  return std::string(kWeekdays[history::WeekdayOf(day)]) + " " + ShortDate(day);
}

std::string MonthName(int64_t day) { return kMonths[history::CivilFromDay(day).month - 1]; }

std::string MonthTitle(int64_t day) {
  return MonthName(day) + " " + std::to_string(history::CivilFromDay(day).year);
}

std::string DateTime(int64_t ms_since_epoch) {
  const history::LocalDateTime local = history::LocalTimeOf(ms_since_epoch);
  auto two_digits = [](int value) {
    // The braces make a string of two characters; parentheses would mean a count and a character.
    // 7 gives '0' and '7'. This holds for 0 to 99 only, so the year goes through std::to_string.
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  return two_digits(local.date.day) + "." + two_digits(local.date.month) + "." +
         std::to_string(local.date.year) + " " + two_digits(local.hour) + ":" + two_digits(local.minute);
}

std::string SetAsideNotice(const SetAsideHistory& aside) {
  // The next piece is "рограмма", so its first letter is added here: small after a time, capital
  // when the time is unknown and the sentence starts with this word.
  const std::string when = aside.set_at ? DateTime(*aside.set_at) + " п" : "П";
  return when + "рограмма нашла прежнюю историю занятий повреждённой, отложила её в файл " + aside.name +
         " (в папке " + aside.folder +
         ") и начала новую. Задачи до этого времени остались в отложенном файле; на этой странице — "
         "только "
         "задачи новой истории.";
}

std::string HistoryProblem(history::Unavailability reason) {
  switch (reason) {
    case history::Unavailability::kNotAFile:
      return "на месте файла history.sqlite стоит папка или особый файл, а не история. Уберите или "
             "переименуйте его, и при следующем занятии программа начнёт новую историю.";
    case history::Unavailability::kPlantedLink:
      return "файл history.sqlite или один из файлов рядом с ним (history.sqlite-wal, -shm, -journal) — "
             "ссылка, которую мог оставить другой пользователь, и программа по ней не идёт. Удалите "
             "ссылку или держите программу в папке, куда другие не могут писать.";
    case history::Unavailability::kNoAccess:
      return "не хватает прав, чтобы открыть файл history.sqlite или его папку. Проверьте права "
             "доступа к ним или откройте страницу от имени того, кто занимается.";
    case history::Unavailability::kReadOnly:
      return "файл history.sqlite или его папка доступны только для чтения. Разрешите запись в папку "
             "программы, и история снова будет вестись.";
    case history::Unavailability::kLocked:
      return "файл history.sqlite сейчас занят другой программой. Дождитесь конца занятия или "
             "закройте её и откройте страницу снова.";
    case history::Unavailability::kDamaged:
      return "файл history.sqlite повреждён. Сам файл не изменён; при следующем занятии программа "
             "отложит его под другим именем и начнёт новую историю.";
    case history::Unavailability::kNewer:
      return "файл history.sqlite записан более новой версией программы. Обновите программу.";
    case history::Unavailability::kForeign:
      return "на месте файла history.sqlite лежит база данных другой программы. Она не изменена; "
             "перенесите её в другое место, и программа начнёт свою историю.";
    case history::Unavailability::kFault:
      break;
  }
  return "диск или система не дали прочитать файл history.sqlite. Попробуйте ещё раз; если ошибка "
         "повторится, проверьте диск.";
}

std::string LinkBesideProblem(const history::Obstacle& link) {
  return "рядом с файлом history.sqlite стоит ссылка " + link.file + " (её владелец — " + link.owner +
         "), а программа по таким ссылкам не идёт, поэтому занятия не записываются. Удалите эту "
         "ссылку (это может сделать её владелец или администратор компьютера), и история снова будет "
         "вестись.";
}

std::string RecordingBlockedNotice(const history::Obstacle& obstacle) {
  return "Занятия не записываются в историю: рядом с ней лежит файл " + obstacle.file +
         " (его владелец — " + obstacle.owner +
         "), который программа не может ни использовать, ни убрать. Удалите этот файл (это может "
         "сделать его владелец или администратор компьютера), и история снова будет вестись.";
}

std::string SaveFailureReason(int error_code, int system_error) {
  // The errno value is looked at first, as it tells more than the IoError's code. Any value but 0
  // returns inside this switch, so the codes below are reached only when no errno was recorded.
  switch (system_error) {
    case 0:
      break;
    case EACCES:
    case EPERM:
      return "нет права записывать в этот файл или в его папку";
    case EROFS:
      return "диск доступен только для чтения";
    case ENOSPC:
      return "на диске не осталось места";
    case EDQUOT:
      return "исчерпана квота на диске";
    case EIO:
      return "ошибка чтения или записи на диске";
    case ENOENT:
    case ENOTDIR:
      return "папки с файлом нет";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    default:
      return "ошибка ввода-вывода " + std::to_string(system_error);
  }
  switch (error_code) {
    case storage::kIoAccessDenied:
      return "доступ к файлу запрещён";
    case storage::kIoInvalidNumericInput:
      return "в файле оказалось не число";
    case storage::kIoAnotherCopySaving:
      return "в это время счёт сохраняла другая копия программы";
    default:
      return "ошибка ввода-вывода " + std::to_string(error_code);
  }
}

std::string UnsavedScoreNote(const history::UnsavedScoreRecord& unsaved, const std::string& score_file) {
  // The reason stands between a dash and a full stop, so SaveFailureReason's texts have neither a
  // capital nor a closing stop.
  return "Занятие " + DateTime(unsaved.at) + ": счёт (" + Counted(unsaved.score, kPoints) +
         ") не удалось сохранить в файл " + score_file + " — " +
         SaveFailureReason(unsaved.error_code, unsaved.system_error) + ". В файле остался прежний счёт.";
}

}  // namespace report
