#pragma once

// The letter contract every language's letter type fulfils. A letter type is an enumeration
// whose cases are its letters in declaration order; LetterTable<L> gives, by case position,
// each letter's text (lower case, one precomposed character), its points and its base letter
// (the letter without diacritic: only French maps letters to others).

#include "games/wordgamecore/CaseKeys.hpp"
#include "games/wordgamecore/LetterLanguage.hpp"

#include "host/json/Codable.hpp"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace wordgamecore {

template <class L> struct LetterTable; // specialised per letter type in Letters.hpp

template <class L>
concept Letter = std::is_enum_v<L> && requires {
    { LetterTable<L>::language } -> std::convertible_to<LetterLanguage>;
    LetterTable<L>::texts;
    LetterTable<L>::points;
    LetterTable<L>::bases;
    { LetterTable<L>::typeName } -> std::convertible_to<std::string_view>;
};

template <Letter L> constexpr std::size_t letterCount() {
    return LetterTable<L>::texts.size();
}
template <Letter L> constexpr std::size_t position(L letter) {
    return static_cast<std::size_t>(letter);
}

// Every case in declaration order.
template <Letter L> constexpr std::array<L, letterCount<L>()> allCases() {
    std::array<L, letterCount<L>()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = static_cast<L>(i);
    return cases;
}

template <Letter L> constexpr std::string_view text(L letter) {
    return LetterTable<L>::texts[position(letter)];
}
template <Letter L> constexpr std::int64_t pointValue(L letter) {
    return LetterTable<L>::points[position(letter)];
}
template <Letter L> constexpr L baseLetter(L letter) {
    return static_cast<L>(LetterTable<L>::bases[position(letter)]);
}
template <Letter L> constexpr LetterLanguage letterLanguage() {
    return LetterTable<L>::language;
}

// The letter upper-cased under its language's locale: "é" gives "É".
std::string uppercasedLetterText(std::string_view text, LetterLanguage language);
template <Letter L> std::string uppercasedText(L letter) {
    return uppercasedLetterText(text(letter), letterLanguage<L>());
}

// The letter whose text equals `candidate` under canonical equivalence, case-sensitively;
// nothing for an upper-case letter, another language's letter, "" or several characters.
template <Letter L> std::optional<L> letterFromText(std::string_view candidate) {
    const auto& texts = LetterTable<L>::texts;
    const std::size_t index = caseKeyIndex(candidate, texts.data(), texts.size());
    if (index == texts.size())
        return std::nullopt;
    return static_cast<L>(index);
}

// The case form: {"é":{}}.
template <Letter L> void encodeCoded(host::Encoder& encoder, const L& letter) {
    encodeCaseKeyOnly(encoder, text(letter));
}
template <Letter L> void decodeCoded(const host::Decoder& decoder, L& letter) {
    const auto& texts = LetterTable<L>::texts;
    letter = static_cast<L>(decodeCaseKeyOnly(decoder, texts.data(), texts.size(), LetterTable<L>::typeName));
}

} // namespace wordgamecore
