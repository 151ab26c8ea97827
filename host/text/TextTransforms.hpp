#pragma once

#include "host/text/Locale.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Unicode operations on UTF-8 text, over ICU. Invalid UTF-8 bytes read as U+FFFD.

// Canonical composition (NFC): "e" + combining acute becomes "é".
std::string normalizedNFC(std::string_view text);

// Full case mapping by the locale's rules: "ß" upper-cases to "SS"; "i" to "İ" in Turkish.
std::string uppercased(std::string_view text, const Locale& locale);
std::string lowercased(std::string_view text, const Locale& locale);

// User-perceived characters (extended grapheme clusters): an emoji with a skin-tone modifier,
// a flag, or a letter with combining marks is one cluster.
std::vector<std::string> graphemeClusters(std::string_view text);
std::size_t graphemeCount(std::string_view text);

} // namespace host
