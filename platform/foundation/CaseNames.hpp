#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// The name of an enumeration's case, looked up in a table of names given in the cases'
// declaration order (the enumeration numbered from zero, as one declared without values is).
// A value the table does not reach gives `fallback`.
template <typename Enum, std::size_t count>
constexpr std::string_view caseNameIn(const std::array<std::string_view, count>& names, Enum value,
                                      std::string_view fallback = "unknown") {
    const auto index = static_cast<std::size_t>(value);
    return index < count ? names[index] : fallback;
}

} // namespace platform
