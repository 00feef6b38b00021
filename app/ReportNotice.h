// The parent's word when the menu's «Успехи учеников», «Все задачи таблицей (CSV)» or a practice item
// could not do what was asked: the page was not opened, the page or the table was not written, or the
// pupil's switch was not set in the history.
#pragma once

#include <string>

#include "lesson/Pupils.h"
#include "toolkit/MessageBox.h"

// The boxes: where the file is and why the browser did not show it (`why`, a Russian clause), or why
// it could not be written (`why`, the line said on standard error).
tk::MessageBox PageNotOpenedBox(const std::string& page_path, const std::string& why);
tk::MessageBox PageNotWrittenBox(const std::string& page_path, const std::string& why);
tk::MessageBox TableNotWrittenBox(const std::string& csv_path, const std::string& why);
// Titled as the menu's item for `pupil` and `on`; `why` is the line said on standard error.
tk::MessageBox SwitchNotSetBox(const pupils::Pupil& pupil, bool on, const std::string& history_path,
                               const std::string& why);

// Each shows its box in a small window of its own in the middle of the screen until it is answered.
// A parent who chose the menu entry has no terminal to read; where no window can be opened, one line
// on the standard error stream says so.
void ShowPageNotOpened(const std::string& page_path, const std::string& why);
void ShowPageNotWritten(const std::string& page_path, const std::string& why);
void ShowTableNotWritten(const std::string& csv_path, const std::string& why);
void ShowSwitchNotSet(const pupils::Pupil& pupil, bool on, const std::string& history_path,
                      const std::string& why);
