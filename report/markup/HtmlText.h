// Bytes made into a data: URI (the page's escaping is in report/Markup.h).
#pragma once

#include <string>
#include <string_view>

namespace report {

std::string Base64(std::string_view bytes);

}  // namespace report
