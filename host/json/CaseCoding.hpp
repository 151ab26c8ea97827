#pragma once

#include "host/json/Coding.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace host {

// The case form of enumerations ("tagged variants"):
//   an object with exactly one key, the case name, whose value is an object holding the
//   payload under its labels ("_0", "_1" for unlabelled ones) or {} without payload.
// Reading counts only the keys that name a case; other keys are ignored.

inline constexpr std::string_view invalidNumberOfKeys = "Invalid number of keys found, expected one.";

// The key set name of a case's payload: "custom" -> "CustomCodingKeys".
std::string caseKeySetName(std::string_view caseName);

// The index in caseNames of the one case key of the object, or typeMismatch for typeName
// with "Invalid number of keys found, expected one." at the object's path.
std::size_t decodeCaseIndex(const Decoder& decoder, const std::string_view* caseNames, std::size_t caseCount,
                            std::string_view typeName);

template <std::size_t N>
std::size_t decodeCaseIndex(const Decoder& decoder, const std::array<std::string_view, N>& caseNames,
                            std::string_view typeName) {
    return decodeCaseIndex(decoder, caseNames.data(), N, typeName);
}

// An encoder for the payload object of a case: { caseName: <payload> }.
inline Encoder encodeCaseKey(Encoder& encoder, std::string_view caseName) {
    return encoder.keyed().encoderFor(caseName);
}

// A decoder for the payload object of a case already chosen by decodeCaseIndex.
inline Decoder caseDecoder(const Decoder& decoder, std::string_view caseName) {
    return decoder.keyed().decoderFor(caseName).withKeySetName(caseKeySetName(caseName));
}

// A std::variant of one struct per case, the names in the variant's order. Each case struct
// codes its payload (HOST_CODABLE on the case struct); an empty struct codes as {}.
template <class Variant, std::size_t N>
void encodeTaggedVariant(Encoder& encoder, const Variant& value,
                         const std::array<std::string_view, N>& caseNames) {
    static_assert(std::variant_size_v<Variant> == N, "one case name per alternative");
    std::visit(
        [&](const auto& payload) {
            Encoder payloadEncoder = encodeCaseKey(encoder, caseNames[value.index()]);
            payloadEncoder.encode(payload);
        },
        value);
}

namespace detail {
template <class Variant, std::size_t I = 0>
Variant decodeAlternative(const Decoder& payload, std::size_t index) {
    if constexpr (I + 1 < std::variant_size_v<Variant>) {
        if (index != I) {
            return decodeAlternative<Variant, I + 1>(payload, index);
        }
    }
    using Case = std::variant_alternative_t<I, Variant>;
    return Variant(std::in_place_index<I>, payload.decode<Case>());
}

// Index of T among the alternatives, or the variant's size when it is not one.
template <class Variant, class T, std::size_t I = 0> constexpr std::size_t alternativeIndex() {
    if constexpr (I == std::variant_size_v<Variant>) {
        return I;
    } else if constexpr (std::is_same_v<std::variant_alternative_t<I, Variant>, T>) {
        return I;
    } else {
        return alternativeIndex<Variant, T, I + 1>();
    }
}

template <class Variant, std::size_t N>
constexpr bool casesInVariantOrder(const std::array<std::size_t, N>& indices) {
    if (N != std::variant_size_v<Variant>) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (indices[i] != i) {
            return false;
        }
    }
    return true;
}
} // namespace detail

template <class Variant, std::size_t N>
Variant decodeTaggedVariant(const Decoder& decoder, const std::array<std::string_view, N>& caseNames,
                            std::string_view typeName) {
    static_assert(std::variant_size_v<Variant> == N, "one case name per alternative");
    std::size_t index = decodeCaseIndex(decoder, caseNames, typeName);
    return detail::decodeAlternative<Variant>(caseDecoder(decoder, caseNames[index]), index);
}

// An enumeration without payloads in the case form: {"yellow": {}}.
template <class Enum, std::size_t N>
void encodeCaseEnum(Encoder& encoder, Enum value, const std::array<Enum, N>& cases,
                    const std::array<std::string_view, N>& caseNames) {
    for (std::size_t i = 0; i < N; ++i) {
        if (cases[i] == value) {
            encodeCaseKey(encoder, caseNames[i]).keyed();
            return;
        }
    }
    encoder.throwInvalidValue("Value is not a case of its enumeration.");
}

template <class Enum, std::size_t N>
Enum decodeCaseEnum(const Decoder& decoder, const std::array<Enum, N>& cases,
                    const std::array<std::string_view, N>& caseNames, std::string_view typeName) {
    std::size_t index = decodeCaseIndex(decoder, caseNames, typeName);
    caseDecoder(decoder, caseNames[index]).keyed(); // must be an object; contents not read
    return cases[index];
}

// An enumeration coded as its integer raw value (the enumerator's value).
template <class Enum> void encodeRawIntEnum(Encoder& encoder, Enum value) {
    encoder.encode(static_cast<std::underlying_type_t<Enum>>(value));
}

template <class Enum, std::size_t N>
Enum decodeRawIntEnum(const Decoder& decoder, const std::array<Enum, N>& cases, std::string_view typeName) {
    auto raw = decoder.decode<std::underlying_type_t<Enum>>();
    for (Enum e : cases) {
        if (static_cast<std::underlying_type_t<Enum>>(e) == raw) {
            return e;
        }
    }
    decoder.throwDataCorrupted("Cannot initialize " + std::string(typeName) + " from invalid Int value " +
                               std::to_string(raw));
}

// An enumeration coded as its text raw value.
template <class Enum, std::size_t N>
void encodeRawStringEnum(Encoder& encoder, Enum value, const std::array<Enum, N>& cases,
                         const std::array<std::string_view, N>& rawValues) {
    for (std::size_t i = 0; i < N; ++i) {
        if (cases[i] == value) {
            encoder.writeString(std::string(rawValues[i]));
            return;
        }
    }
    encoder.throwInvalidValue("Value is not a case of its enumeration.");
}

template <class Enum, std::size_t N>
Enum decodeRawStringEnum(const Decoder& decoder, const std::array<Enum, N>& cases,
                         const std::array<std::string_view, N>& rawValues, std::string_view typeName) {
    std::string raw = decoder.readString();
    for (std::size_t i = 0; i < N; ++i) {
        if (rawValues[i] == raw) {
            return cases[i];
        }
    }
    decoder.throwDataCorrupted("Cannot initialize " + std::string(typeName) + " from invalid String value " +
                               raw);
}

} // namespace host
