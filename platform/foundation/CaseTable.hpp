#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// One value for each case of an enumeration whose cases run 0, 1, ... N - 1: a name, a string
// key, a symbol. It stands where a switch would map every case to its text; the values are listed
// in the enumeration's declaration order. A value outside the cases (a cast from bad data) reads
// the fallback entry, the first unless told otherwise, never past the table. Cases with values of
// their own, or tables of some cases only, use CaseTexts.
template <class Enum, class Value, std::size_t N> struct CaseTable {
    std::array<Value, N> values;
    std::size_t fallback = 0;

    constexpr const Value& operator[](Enum value) const {
        const auto index = static_cast<std::size_t>(value);
        return values[index < N ? index : fallback];
    }
};

// The other direction: the case of an enumeration numbered 0, 1, 2... in the order of `names`
// that `text` names; nothing for any other text.
template <class Enum, std::size_t N>
constexpr std::optional<Enum> caseNamed(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text)
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace platform
