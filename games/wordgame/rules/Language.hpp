#pragma once

#include "games/wordgamecore/LetterLanguage.hpp"

#include "host/json/Codable.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordgame {

// The six puzzle languages, in the order menus list them. Conversions to the rules engine's
// letter languages and the message cases go by name, never by position.
enum class Language { americanEnglish, german, spanish, french, italian, swedish };

inline constexpr std::array<Language, 6> allLanguages{Language::americanEnglish, Language::german,
                                                      Language::spanish,         Language::french,
                                                      Language::italian,         Language::swedish};
HOST_CODABLE_CASES(Language, americanEnglish, german, spanish, french, italian, swedish)

// "en", "de", "es", "fr", "it", "sv": the code in statistics, analytics and deep links.
std::string_view languageCode(Language language);
wordgamecore::LetterLanguage letterLanguage(Language language);
// The case name: "americanEnglish", ...
std::string_view caseName(Language language);

// The first language whose letter language's code equals the text exactly ("sv"); no folding.
std::optional<Language> languageWithIdentifier(std::string_view code);

// The first localization (a language tag such as "sv-SE") whose first "-"-separated piece is
// one of the six codes, exactly; American English when none is. Logs the choice.
Language preferredLanguage(const std::vector<std::string>& preferredLocalizations);
// The same over the device's locale.
Language preferredLanguageOfDevice();

} // namespace wordgame
