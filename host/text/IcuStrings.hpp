#pragma once

// The conversions between our UTF-8 text and ICU's strings and locales, shared by the ICU-backed
// sources of host/text (not part of the module's interface).

#include "host/text/Locale.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace host::icutext {

inline icu::UnicodeString toUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

inline icu::Locale toIcuLocale(const Locale& locale) {
    return icu::Locale(locale.identifier().c_str());
}

} // namespace host::icutext
