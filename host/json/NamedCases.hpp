#pragma once

#include "host/json/CaseCoding.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace host {

// A variant coded in the case form ({"theme": {"_0": ...}}) under names of its own, for case
// structs that are not named as their cases (HOST_CODABLE_VARIANT serves those that are): the
// names in the variant's order, and the type's name for the error texts.
template <std::size_t N> struct NamedCases {
    std::string_view typeName;
    std::array<std::string_view, N> names;

    template <class Variant> void encode(Encoder& encoder, const Variant& value) const {
        encodeTaggedVariant(encoder, value, names);
    }

    template <class Variant> void decode(const Decoder& decoder, Variant& value) const {
        value = decodeTaggedVariant<Variant>(decoder, names, typeName);
    }
};

} // namespace host
