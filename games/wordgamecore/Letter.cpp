/*
 * Upper-cases a letter's text under the locale of the given language.
 */
#include "games/wordgamecore/Letter.hpp"

#include "host/text/TextTransforms.hpp"

namespace wordgamecore {

std::string uppercasedLetterText(std::string_view text, LetterLanguage language) {
    return host::uppercased(text, locale(language));
}

} // namespace wordgamecore
