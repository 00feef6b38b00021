// Text made safe for HTML, and bytes made into a data: URI.
#pragma once

#include <string>
#include <string_view>

namespace report {

// Escapes & < > " ' so that any text can stand in element content and in quoted attributes.
std::string Html(std::string_view text);
std::string Base64(std::string_view bytes);

}  // namespace report
