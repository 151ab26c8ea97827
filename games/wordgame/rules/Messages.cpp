#include "games/wordgame/rules/Messages.hpp"

namespace wordgame {

namespace {
// The message cases' languages, in case order.
constexpr std::array<Language, 6> caseLanguages{Language::americanEnglish, Language::german,
                                                Language::spanish,         Language::italian,
                                                Language::french,          Language::swedish};
} // namespace

Language CreateMessage::language() const {
    return caseLanguages[value.index()];
}

Language UpdateMessage::language() const {
    return caseLanguages[value.index()];
}

wordgamecore::AllLanguageState CreateMessage::allLanguageState() const {
    return std::visit([](const auto& payload) { return wordgamecore::allLanguageState(payload._0); }, value);
}

} // namespace wordgame
