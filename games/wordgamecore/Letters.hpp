/*
 * Gives each language its own letter enum and specialises LetterTable for it, so generic code
 * reaches a language's data through the enum type alone. The enum's numeric value ties the parts
 * together: it is the position in the specialisation's arrays, and the entries of bases are such
 * values again. withLetterType leads from a LetterLanguage known only at run time to the matching
 * enum type.
 */
#pragma once

// The six languages' letters: cases in declaration order, with texts, point values and base
// letters by case position. Accented letters are single precomposed code points.

#include "games/wordgamecore/Letter.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace wordgamecore {

// clang-format off
enum class EnglishLetter : std::uint8_t { a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z };
// Plain letters keep positions 0 to 25 and accented ones follow from 26, so bases can name a plain
// letter by its place in the alphabet.
enum class FrenchLetter : std::uint8_t {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    aCircumflex, cCedilla, eGrave, eAcute, eCircumflex, iCircumflex, iDiaeresis, oCircumflex, uCircumflex };
enum class GermanLetter : std::uint8_t {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z, aDiaeresis, oDiaeresis, uDiaeresis };
// Without k and w the positions shift: l is 10 here but 11 in EnglishLetter, so a numeric value
// means nothing without its enum.
enum class SpanishLetter : std::uint8_t { a, b, c, d, e, f, g, h, i, j, l, m, n, o, p, q, r, s, t, u, v, x, y, z, nTilde };
enum class ItalianLetter : std::uint8_t { a, b, c, d, e, f, g, h, i, l, m, n, o, p, q, r, s, t, u, v, z };
// Here ä precedes å, as in code-point order (U+00E4, U+00E5) though not in the Swedish alphabet,
// so order by value agrees with order by text.
enum class SwedishLetter : std::uint8_t {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, r, s, t, u, v, x, y, z, aDiaeresis, aRing, oDiaeresis };

namespace detail {
// For languages in which each letter is its own base: N = 3 gives 0, 1, 2. N may be at most 256,
// since larger indices would wrap in the cast to uint8_t.
template <std::size_t N> constexpr std::array<std::uint8_t, N> identityBases() {
    std::array<std::uint8_t, N> bases{};
    for (std::size_t i = 0; i < N; ++i) bases[i] = static_cast<std::uint8_t>(i);
    return bases;
}
} // namespace detail

template <> struct LetterTable<EnglishLetter> {
    static constexpr std::string_view typeName = "EnglishLetter";
    static constexpr LetterLanguage language = LetterLanguage::english;
    // std::array zero-fills entries missing from its initialiser, so a new letter needs its text,
    // points and base added at the same position.
    static constexpr std::array<std::string_view, 26> texts{
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
        "u", "v", "w", "x", "y", "z"};
    static constexpr std::array<std::int64_t, 26> points{
        1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
    static constexpr auto bases = detail::identityBases<26>();
};

// The one table with real base letters: the last nine entries of bases point back at plain
// letters. Position 33, ô, holds 14, which is o; è, é and ê all hold 4, which is e.
template <> struct LetterTable<FrenchLetter> {
    static constexpr std::string_view typeName = "FrenchLetter";
    static constexpr LetterLanguage language = LetterLanguage::french;
    static constexpr std::array<std::string_view, 35> texts{
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
        "u", "v", "w", "x", "y", "z", "\u00e2", "\u00e7", "\u00e8", "\u00e9", "\u00ea", "\u00ee", "\u00ef",
        "\u00f4", "\u00fb"};
    // Accented letters have their own values, so Word::withoutDiacritics can change a score:
    // "forêt" is 4+1+1+10+1 = 17, "foret" is 8.
    static constexpr std::array<std::int64_t, 35> points{
        1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10,
        8, 10, 8, 1, 10, 8, 10, 10, 10};
    //                                 â  ç  è  é  ê  î  ï   ô   û
    static constexpr std::array<std::uint8_t, 35> bases{
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
        0, 2, 4, 4, 4, 8, 8, 14, 20};
};

template <> struct LetterTable<GermanLetter> {
    static constexpr std::string_view typeName = "GermanLetter";
    static constexpr LetterLanguage language = LetterLanguage::german;
    static constexpr std::array<std::string_view, 29> texts{
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
        "u", "v", "w", "x", "y", "z", "\u00e4", "\u00f6", "\u00fc"};
    static constexpr std::array<std::int64_t, 29> points{
        1, 3, 4, 1, 1, 4, 2, 2, 1, 6, 4, 2, 3, 1, 2, 4, 10, 1, 1, 1, 1, 6, 3, 8, 10, 3, 6, 8, 6};
    // Umlauts are their own bases, so removing diacritics leaves "schön" as it is.
    static constexpr auto bases = detail::identityBases<29>();
};

template <> struct LetterTable<SpanishLetter> {
    static constexpr std::string_view typeName = "SpanishLetter";
    static constexpr LetterLanguage language = LetterLanguage::spanish;
    static constexpr std::array<std::string_view, 25> texts{
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
        "v", "x", "y", "z", "\u00f1"};
    static constexpr std::array<std::int64_t, 25> points{
        1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 8, 4, 10, 8};
    // ñ, at position 24, is a letter in its own right and does not reduce to n.
    static constexpr auto bases = detail::identityBases<25>();
};

template <> struct LetterTable<ItalianLetter> {
    static constexpr std::string_view typeName = "ItalianLetter";
    static constexpr LetterLanguage language = LetterLanguage::italian;
    static constexpr std::array<std::string_view, 21> texts{
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "z"};
    // Read by Italian positions: the tenth value, 3, belongs to l because j has no case.
    static constexpr std::array<std::int64_t, 21> points{
        1, 5, 2, 5, 1, 5, 8, 8, 1, 3, 3, 3, 1, 5, 10, 2, 2, 2, 3, 5, 8};
    static constexpr auto bases = detail::identityBases<21>();
};

template <> struct LetterTable<SwedishLetter> {
    static constexpr std::string_view typeName = "SwedishLetter";
    static constexpr LetterLanguage language = LetterLanguage::swedish;
    static constexpr std::array<std::string_view, 27> texts{
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "r", "s", "t", "u",
        "v", "x", "y", "z", "\u00e4", "\u00e5", "\u00f6"};
    static constexpr std::array<std::int64_t, 27> points{
        1, 4, 8, 1, 1, 3, 2, 2, 1, 7, 2, 1, 2, 1, 2, 4, 1, 1, 1, 4, 3, 8, 7, 10, 3, 4, 4};
    // ä, å and ö count as separate letters, not as forms of a and o.
    static constexpr auto bases = detail::identityBases<27>();
};
// clang-format on

static_assert(Letter<EnglishLetter> && Letter<FrenchLetter> && Letter<GermanLetter> &&
              Letter<SpanishLetter> && Letter<ItalianLetter> && Letter<SwedishLetter>);

// Calls `body` with a value-initialised letter of the language's type (for dispatch on language).
template <class Body> decltype(auto) withLetterType(LetterLanguage language, Body&& body) {
    // The argument only carries a type; its value is the zero case, a. With decltype(auto), body
    // must return the same type for all six enums.
    switch (language) {
    case LetterLanguage::english:
        return body(EnglishLetter{});
    case LetterLanguage::french:
        return body(FrenchLetter{});
    case LetterLanguage::german:
        return body(GermanLetter{});
    case LetterLanguage::spanish:
        return body(SpanishLetter{});
    case LetterLanguage::italian:
        return body(ItalianLetter{});
    case LetterLanguage::swedish:
        break;
    }
    // Swedish leaves the switch to return here, so that each path returns a value.
    return body(SwedishLetter{});
}

} // namespace wordgamecore
