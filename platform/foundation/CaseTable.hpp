#pragma once

#include <array>
#include <cstddef>

namespace platform {

// One value for each case of an enumeration whose cases run 0, 1, ... N - 1: a name, a string
// key, a symbol. It stands where a switch would map every case to its text; the values are listed
// in the enumeration's declaration order. A value outside the cases (a cast from bad data) reads
// the fallback entry, the first unless told otherwise, never past the table.
template <class Enum, class Value, std::size_t N> struct CaseTable {
    std::array<Value, N> values;
    std::size_t fallback = 0;

    constexpr const Value& operator[](Enum value) const {
        const auto index = static_cast<std::size_t>(value);
        return values[index < N ? index : fallback];
    }
};

} // namespace platform
