/*
 * Maps each language to its code, locale and case name by using the enum value as an index into
 * parallel tables, and stores a language as its case name.
 */
#include "games/wordgamecore/LetterLanguage.hpp"

#include "games/wordgamecore/CaseKeys.hpp"

namespace wordgamecore {

namespace {
// The tables share the declaration order of LetterLanguage: german is 2 and reads "de", "de-DE"
// and "german".
constexpr std::array<std::string_view, 6> codes{"en", "fr", "de", "es", "it", "sv"};
constexpr std::array<std::string_view, 6> locales{"en-US", "fr-FR", "de-DE", "es-ES", "it-IT", "sv-SE"};
constexpr std::array<std::string_view, 6> names{"english", "french",  "german",
                                                "spanish", "italian", "swedish"};
} // namespace

std::string_view languageCode(LetterLanguage language) {
    return codes[static_cast<std::size_t>(language)];
}

std::string_view localeIdentifier(LetterLanguage language) {
    return locales[static_cast<std::size_t>(language)];
}

host::Locale locale(LetterLanguage language) {
    return host::Locale(std::string(localeIdentifier(language)));
}

std::string_view caseName(LetterLanguage language) {
    return names[static_cast<std::size_t>(language)];
}

void encodeCoded(host::Encoder& encoder, const LetterLanguage& language) {
    encodeCaseKeyOnly(encoder, caseName(language));
}

void decodeCoded(const host::Decoder& decoder, LetterLanguage& language) {
    // The position found in names also indexes allLetterLanguages, so both must keep one order:
    // "spanish" is at 3 in each.
    language = allLetterLanguages[decodeCaseKeyOnly(decoder, names.data(), names.size(), "LetterLanguage")];
}

} // namespace wordgamecore
