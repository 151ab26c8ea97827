#pragma once

#include "host/json/CaseCoding.hpp"
#include "host/json/Coding.hpp"
#include "host/json/CodingForEach.hpp"

#include <array>
#include <string_view>

// Declarations of coding for the regular shapes. Place each macro in the namespace of the
// type (outside the type's body); it defines encodeCoded/decodeCoded there, which
// host::Coding<T> finds by argument type.

// A record: an object keyed by the field names, decoded in field order (so the first
// failing field is the one reported). std::optional fields are left out when empty and
// read as empty when missing or null; other keys are ignored.
//     HOST_CODABLE(PlayerData, color, name, gameCenterIcon)
#define HOST_CODABLE(Type, ...)                                                                              \
    [[maybe_unused]] inline void encodeCoded(::host::Encoder& hostEncoder,                                   \
                                             [[maybe_unused]] const Type& hostValue) {                       \
        [[maybe_unused]] auto hostContainer = hostEncoder.keyed();                                           \
        __VA_OPT__(HOST_CODING_FOR_EACH(HOST_CODING_ENCODE_FIELD, __VA_ARGS__))                              \
    }                                                                                                        \
    [[maybe_unused]] inline void decodeCoded(const ::host::Decoder& hostDecoder,                             \
                                             [[maybe_unused]] Type& hostValue) {                             \
        [[maybe_unused]] auto hostContainer = hostDecoder.keyed();                                           \
        __VA_OPT__(HOST_CODING_FOR_EACH(HOST_CODING_DECODE_FIELD, __VA_ARGS__))                              \
    }

// An enumeration with payloads: Type holds `member`, a std::variant of one struct per case,
// each struct nested in Type and named as its case, listed in the variant's order. Payload
// structs declare their own coding with HOST_CODABLE (labels as fields, "_0" for an
// unlabelled payload); empty structs need nothing.
//     struct PlayerName {
//         struct defaultName { bool operator==(const defaultName&) const = default; };
//         struct custom { std::string _0; bool operator==(const custom&) const = default; };
//         std::variant<defaultName, custom> value;
//     };
//     HOST_CODABLE(PlayerName::custom, _0)
//     HOST_CODABLE_VARIANT(PlayerName, value, defaultName, custom)
#define HOST_CODABLE_VARIANT(Type, member, ...)                                                              \
    [[maybe_unused]] inline void encodeCoded(::host::Encoder& hostEncoder, const Type& hostValue) {          \
        using HostVariant = decltype(hostValue.member);                                                      \
        using HostType = Type;                                                                               \
        static_assert(::host::detail::casesInVariantOrder<HostVariant>(std::to_array<std::size_t>(           \
                          {HOST_CODING_FOR_EACH(HOST_CODING_CASE_INDEX, __VA_ARGS__)})),                     \
                      "list the case structs in the variant's order");                                       \
        static constexpr auto hostNames = HOST_CODING_NAMES(__VA_ARGS__);                                    \
        ::host::encodeTaggedVariant(hostEncoder, hostValue.member, hostNames);                               \
    }                                                                                                        \
    [[maybe_unused]] inline void decodeCoded(const ::host::Decoder& hostDecoder, Type& hostValue) {          \
        static constexpr auto hostNames = HOST_CODING_NAMES(__VA_ARGS__);                                    \
        hostValue.member =                                                                                   \
            ::host::decodeTaggedVariant<decltype(hostValue.member)>(hostDecoder, hostNames, #Type);          \
    }

// An enum (class) without payloads in the case form: {"yellow": {}}.
//     HOST_CODABLE_CASES(PlayerColor, singlePlayerGray, yellow, green)
#define HOST_CODABLE_CASES(Enum, ...)                                                                        \
    HOST_CODING_NAMED_ENUM(Enum, ::host::encodeCaseEnum, ::host::decodeCaseEnum, __VA_ARGS__)

// An enum coded as its integer value (the enumerators' own values are the raw values);
// any other integer fails as data corrupted "Cannot initialize Enum from invalid Int value 5".
//     enum class Suit { hearts = 0, spades = 1 };  HOST_CODABLE_RAW_INT(Suit, hearts, spades)
#define HOST_CODABLE_RAW_INT(Enum, ...)                                                                      \
    [[maybe_unused]] inline void encodeCoded(::host::Encoder& hostEncoder, const Enum& hostValue) {          \
        ::host::encodeRawIntEnum(hostEncoder, hostValue);                                                    \
    }                                                                                                        \
    [[maybe_unused]] inline void decodeCoded(const ::host::Decoder& hostDecoder, Enum& hostValue) {          \
        using HostEnum = Enum;                                                                               \
        static constexpr auto hostCases = HOST_CODING_CASES(Enum, __VA_ARGS__);                              \
        hostValue = ::host::decodeRawIntEnum(hostDecoder, hostCases, #Enum);                                 \
    }

// An enum coded as a text raw value equal to the case name: "easy".
//     HOST_CODABLE_RAW_STRING(DifficultyDescription, easy, medium, hard, human, none)
#define HOST_CODABLE_RAW_STRING(Enum, ...)                                                                   \
    HOST_CODING_NAMED_ENUM(Enum, ::host::encodeRawStringEnum, ::host::decodeRawStringEnum, __VA_ARGS__)

// Building blocks of the macros above.

// The enum forms that code each case by its name: both functions build the case and name
// tables and hand them to the pair of coding functions given.
#define HOST_CODING_NAMED_ENUM(Enum, encodeEnum, decodeEnum, ...)                                            \
    [[maybe_unused]] inline void encodeCoded(::host::Encoder& hostEncoder, const Enum& hostValue) {          \
        using HostEnum = Enum;                                                                               \
        static constexpr auto hostCases = HOST_CODING_CASES(Enum, __VA_ARGS__);                              \
        static constexpr auto hostNames = HOST_CODING_NAMES(__VA_ARGS__);                                    \
        encodeEnum(hostEncoder, hostValue, hostCases, hostNames);                                            \
    }                                                                                                        \
    [[maybe_unused]] inline void decodeCoded(const ::host::Decoder& hostDecoder, Enum& hostValue) {          \
        using HostEnum = Enum;                                                                               \
        static constexpr auto hostCases = HOST_CODING_CASES(Enum, __VA_ARGS__);                              \
        static constexpr auto hostNames = HOST_CODING_NAMES(__VA_ARGS__);                                    \
        hostValue = decodeEnum(hostDecoder, hostCases, hostNames, #Enum);                                    \
    }

// The tables of a list of case names: the enumerators, and the names as texts.
#define HOST_CODING_CASES(Enum, ...)                                                                         \
    std::to_array<Enum>({HOST_CODING_FOR_EACH(HOST_CODING_ENUMERATOR, __VA_ARGS__)})
#define HOST_CODING_NAMES(...)                                                                               \
    std::to_array<std::string_view>({HOST_CODING_FOR_EACH(HOST_CODING_NAME, __VA_ARGS__)})

#define HOST_CODING_ENCODE_FIELD(field) hostContainer.encode(#field, hostValue.field);
#define HOST_CODING_DECODE_FIELD(field) hostContainer.decode(#field, hostValue.field);
#define HOST_CODING_NAME(name) std::string_view{#name},
#define HOST_CODING_ENUMERATOR(name) HostEnum::name,
#define HOST_CODING_CASE_INDEX(name) ::host::detail::alternativeIndex<HostVariant, HostType::name>(),
