#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

// The fixed texts of an enumeration's cases (log names, stored keys, wire values) as one table
// read both ways, in place of a switch per direction:
//     constexpr auto musicTexts = caseTexts<MusicType>({{MusicType::menu, "menu"}, ...});
template <class Enum, std::size_t N> struct CaseTexts {
    std::array<std::pair<Enum, std::string_view>, N> entries;

    // The text of `value`, or nothing when the table does not list it.
    constexpr std::optional<std::string_view> textOf(Enum value) const {
        for (const auto& [listed, text] : entries) {
            if (listed == value)
                return text;
        }
        return std::nullopt;
    }

    // The case whose text is exactly `text` (case-sensitive), or nothing.
    constexpr std::optional<Enum> find(std::string_view text) const {
        for (const auto& [listed, listedText] : entries) {
            if (listedText == text)
                return listed;
        }
        return std::nullopt;
    }
};

template <class Enum, std::size_t N>
constexpr CaseTexts<Enum, N> caseTexts(const std::pair<Enum, std::string_view> (&entries)[N]) {
    return {std::to_array(entries)};
}

} // namespace platform
