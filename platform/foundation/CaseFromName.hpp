#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// The case of an enumeration numbered 0, 1, 2... in the order of `names` that `text` names;
// nothing for any other text. The table that names the cases serves both directions.
template <class Enum, std::size_t N>
std::optional<Enum> caseNamed(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

} // namespace platform
