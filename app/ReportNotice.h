// The parent's word when the page of the menu's «Успехи учеников» was written but did not open.
#pragma once

#include <string>

#include "toolkit/MessageBox.h"

// The box: where the page is and why the browser did not show it (`why`, a Russian clause).
tk::MessageBox PageNotOpenedBox(const std::string& page_path, const std::string& why);

// Shows the box in a small window of its own in the middle of the screen until it is answered. A
// parent who chose the menu entry has no terminal to read; where no window can be opened, one line
// on the standard error stream says so.
void ShowPageNotOpened(const std::string& page_path, const std::string& why);
