/*
 * Converts puzzle languages to and from their codes and names, and picks one from a list of
 * language tags. The codes come from the rules engine by way of letterLanguage, so lookup,
 * preference and output share one source.
 */
#include "games/wordgame/rules/Language.hpp"

#include "host/text/Locale.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace wordgame {

namespace {
// Indexed by the enumerator's value in caseName, so the order must be that of Language.
constexpr std::array<std::string_view, 6> names{"americanEnglish", "german",  "spanish",
                                                "french",          "italian", "swedish"};
} // namespace

std::string_view languageCode(Language language) {
    return wordgamecore::languageCode(letterLanguage(language));
}

std::string_view caseName(Language language) {
    return names[static_cast<std::size_t>(language)];
}

// Swedish leaves the switch for the final return, which gives each path a result without a default
// case. A language added without a case here would be taken for Swedish.
wordgamecore::LetterLanguage letterLanguage(Language language) {
    using wordgamecore::LetterLanguage;
    switch (language) {
    case Language::americanEnglish:
        return LetterLanguage::english;
    case Language::german:
        return LetterLanguage::german;
    case Language::spanish:
        return LetterLanguage::spanish;
    case Language::french:
        return LetterLanguage::french;
    case Language::italian:
        return LetterLanguage::italian;
    case Language::swedish:
        break;
    }
    return LetterLanguage::swedish;
}

std::optional<Language> languageWithIdentifier(std::string_view code) {
    for (Language language : allLanguages) {
        if (languageCode(language) == code)
            return language;
    }
    return std::nullopt;
}

Language preferredLanguage(const std::vector<std::string>& preferredLocalizations) {
    // The order of the tags decides, not that of allLanguages: "pt-BR", "sv-SE", "de" gives
    // Swedish, since no code matches "pt" and "sv" comes before "de".
    for (const std::string& tag : preferredLocalizations) {
        std::string_view rest = tag;
        std::string_view first;
        // Finds the first piece that is not empty: "-sv-SE" gives an empty piece, then "sv".
        // Without a dash the whole tag is the piece and nothing is left over.
        while (!rest.empty() && first.empty()) {
            const auto dash = rest.find('-');
            first = rest.substr(0, dash);
            rest = dash == std::string_view::npos ? std::string_view{} : rest.substr(dash + 1);
        }
        if (first.empty())
            continue;
        for (Language language : allLanguages) {
            if (languageCode(language) == first) {
                platform::logGameMessage("preferred language: " + std::string(caseName(language)),
                                         platform::SessionType::wordGame);
                return language;
            }
        }
    }
    return Language::americanEnglish;
}

Language preferredLanguageOfDevice() {
    // Locale identifiers may join their parts with "_". Unchanged, "de_DE" would be a single piece
    // that matches no code; as "de-DE" it gives "de".
    std::string tag = host::Locale::current().identifier();
    std::replace(tag.begin(), tag.end(), '_', '-');
    return preferredLanguage({tag});
}

} // namespace wordgame
