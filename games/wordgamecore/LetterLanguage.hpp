#pragma once

#include "host/json/Codable.hpp"
#include "host/text/Locale.hpp"

#include <array>
#include <string_view>

namespace wordgamecore {

// The six languages a puzzle can be in. The code is how the puzzle database names them.
enum class LetterLanguage { english, french, german, spanish, italian, swedish };

inline constexpr std::array<LetterLanguage, 6> allLetterLanguages{
    LetterLanguage::english, LetterLanguage::french,  LetterLanguage::german,
    LetterLanguage::spanish, LetterLanguage::italian, LetterLanguage::swedish};

// "en", "fr", "de", "es", "it", "sv".
std::string_view languageCode(LetterLanguage language);
// "en-US", "fr-FR", ...: the locale whose rules upper-case the language's letters.
std::string_view localeIdentifier(LetterLanguage language);
// The platform locale of the identifier, under which the language's letters are upper-cased.
host::Locale locale(LetterLanguage language);
// The case name: "english", "french", ...
std::string_view caseName(LetterLanguage language);

void encodeCoded(host::Encoder& encoder, const LetterLanguage& language);
void decodeCoded(const host::Decoder& decoder, LetterLanguage& language);

} // namespace wordgamecore
