#pragma once

#include "host/json/Decoder.hpp"
#include "host/json/Encoder.hpp"
#include "host/json/UUID.hpp"

#include <array>
#include <concepts>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {

namespace detail {
// Declared so that the unqualified calls below are looked up by argument type (ADL).
void encodeCoded() = delete;
void decodeCoded() = delete;

template <class T>
concept HasEncodeCoded = requires(Encoder& encoder, const T& value) {
    encodeCoded(encoder, value);
};
template <class T>
concept HasDecodeCoded = requires(const Decoder& decoder, T& value) {
    decodeCoded(decoder, value);
};

template <class> inline constexpr bool alwaysFalse = false;
} // namespace detail

// How values of T are coded. The default uses the functions declared next to T (by the
// HOST_CODABLE macros, or by hand):
//     void encodeCoded(host::Encoder&, const T&);
//     void decodeCoded(const host::Decoder&, T&);   // T must be default-constructible
// An empty struct with neither codes as {} (a case without payload). Specialise Coding<T> for
// types that are not default-constructible.
template <class T> struct Coding {
    // Only the primary template says so: a specialisation codes its type by itself.
    static constexpr bool usesTheTypesOwnFunctions = true;

    static void encode(Encoder& encoder, const T& value) {
        using detail::encodeCoded;
        if constexpr (detail::HasEncodeCoded<T>) {
            encodeCoded(encoder, value);
        } else if constexpr (std::is_empty_v<T>) {
            encoder.keyed();
        } else {
            static_assert(detail::alwaysFalse<T>,
                          "no coding for this type: use HOST_CODABLE or declare encodeCoded");
        }
    }
    static T decode(const Decoder& decoder) {
        using detail::decodeCoded;
        if constexpr (detail::HasDecodeCoded<T>) {
            T value{};
            decodeCoded(decoder, value);
            return value;
        } else if constexpr (std::is_empty_v<T>) {
            decoder.keyed(); // must be an object; its contents are not read
            return T{};
        } else {
            static_assert(detail::alwaysFalse<T>,
                          "no coding for this type: use HOST_CODABLE or declare decodeCoded");
        }
    }
};

namespace detail {
template <class T>
concept HasCodingSpecialisation = !requires {
    Coding<T>::usesTheTypesOwnFunctions;
};
} // namespace detail

// Whether values of T can be written in the coded form, and read from it: T declares its coding
// functions, has a Coding specialisation, or is an empty struct (coded as {}). A specialisation
// for a container does not look at its elements.
template <class T>
concept Encodable = detail::HasEncodeCoded<T> || detail::HasCodingSpecialisation<T> || std::is_empty_v<T>;
template <class T>
concept Decodable = (detail::HasDecodeCoded<T> && std::default_initializable<T>) ||
                    detail::HasCodingSpecialisation<T> || std::is_empty_v<T>;
template <class T>
concept Codable = Encodable<T> && Decodable<T>;

// The name a coded type has in error texts ("Int", "UInt8", "Double"...).
template <class T> constexpr std::string_view integerTypeName() {
    if constexpr (std::is_signed_v<T>) {
        return sizeof(T) == 1 ? "Int8" : sizeof(T) == 2 ? "Int16" : "Int";
    } else {
        return sizeof(T) == 1 ? "UInt8" : sizeof(T) == 2 ? "UInt16" : "UInt";
    }
}

template <> struct Coding<bool> {
    static void encode(Encoder& encoder, bool value) { encoder.writeBool(value); }
    static bool decode(const Decoder& decoder) { return decoder.readBool(); }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Coding<T> {
    static void encode(Encoder& encoder, T value) {
        if constexpr (std::is_signed_v<T>) {
            encoder.writeSigned(value, static_cast<int>(sizeof(T) * 8));
        } else {
            encoder.writeUnsigned(value, static_cast<int>(sizeof(T) * 8));
        }
    }
    static T decode(const Decoder& decoder) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(decoder.readSigned(integerTypeName<T>(), std::numeric_limits<T>::min(),
                                                     std::numeric_limits<T>::max()));
        } else {
            return static_cast<T>(decoder.readUnsigned(integerTypeName<T>(), std::numeric_limits<T>::max()));
        }
    }
};

template <> struct Coding<double> {
    static void encode(Encoder& encoder, double value) { encoder.writeReal(value, 64); }
    static double decode(const Decoder& decoder) { return decoder.readReal("Double", 64); }
};

template <> struct Coding<float> {
    static void encode(Encoder& encoder, float value) { encoder.writeReal(value, 32); }
    static float decode(const Decoder& decoder) { return static_cast<float>(decoder.readReal("Float", 32)); }
};

template <> struct Coding<std::string> {
    static void encode(Encoder& encoder, const std::string& value) { encoder.writeString(value); }
    static std::string decode(const Decoder& decoder) { return decoder.readString(); }
};

// Text views and literals encode as strings (decode into std::string).
template <> struct Coding<std::string_view> {
    static void encode(Encoder& encoder, std::string_view value) { encoder.writeString(std::string(value)); }
};
template <std::size_t N> struct Coding<char[N]> {
    static void encode(Encoder& encoder, const char (&value)[N]) { encoder.writeString(std::string(value)); }
};
template <> struct Coding<const char*> {
    static void encode(Encoder& encoder, const char* value) { encoder.writeString(std::string(value)); }
};

// Byte buffers are data (Base64 text in JSON), not arrays of numbers.
template <> struct Coding<Bytes> {
    static void encode(Encoder& encoder, const Bytes& value) { encoder.writeData(value); }
    static Bytes decode(const Decoder& decoder) { return decoder.readData(); }
};

template <> struct Coding<Date> {
    static void encode(Encoder& encoder, Date value) { encoder.writeDate(value); }
    static Date decode(const Decoder& decoder) { return decoder.readDate(); }
};

template <> struct Coding<UUID> {
    static void encode(Encoder& encoder, const UUID& value) { encoder.writeString(value.uuidString()); }
    static UUID decode(const Decoder& decoder) {
        std::string text = decoder.readString();
        auto uuid = UUID::parse(text);
        if (!uuid) {
            decoder.throwDataCorrupted("Attempted to decode UUID from invalid UUID string.");
        }
        return *uuid;
    }
};

// A raw tree codes as itself (for values whose shape is not known in advance).
template <> struct Coding<CodingValue> {
    static void encode(Encoder& encoder, const CodingValue& value) { encoder.writeValue(value); }
    static CodingValue decode(const Decoder& decoder) { return decoder.value(); }
};

// An optional is null when empty; as a member of a record it is left out instead.
template <class T> struct Coding<std::optional<T>> {
    static void encode(Encoder& encoder, const std::optional<T>& value) {
        if (value) {
            encoder.encode(*value);
        } else {
            encoder.encodeNil();
        }
    }
    static std::optional<T> decode(const Decoder& decoder) {
        if (decoder.decodeNil()) {
            return std::nullopt;
        }
        return decoder.decode<T>();
    }
};

namespace detail {
template <class Sequence> void encodeSequence(Encoder& encoder, const Sequence& values) {
    auto container = encoder.unkeyed();
    for (const auto& value : values) {
        container.encode(value);
    }
}
} // namespace detail

template <class T, class A>
requires(!std::is_same_v<T, std::uint8_t>) struct Coding<std::vector<T, A>> {
    static void encode(Encoder& encoder, const std::vector<T, A>& values) {
        detail::encodeSequence(encoder, values);
    }
    static std::vector<T, A> decode(const Decoder& decoder) {
        auto container = decoder.unkeyed();
        std::vector<T, A> values;
        values.reserve(container.count());
        while (!container.isAtEnd()) {
            values.push_back(container.template decode<T>());
        }
        return values;
    }
};

// A fixed-size array must have exactly its number of elements.
template <class T, std::size_t N> struct Coding<std::array<T, N>> {
    static void encode(Encoder& encoder, const std::array<T, N>& values) {
        detail::encodeSequence(encoder, values);
    }
    static std::array<T, N> decode(const Decoder& decoder) {
        auto container = decoder.unkeyed();
        if (container.count() != N) {
            decoder.throwDataCorrupted("Expected " + std::to_string(N) + " elements but found " +
                                       std::to_string(container.count()) + ".");
        }
        std::array<T, N> values{};
        for (auto& value : values) {
            value = container.template decode<T>();
        }
        return values;
    }
};

namespace detail {
template <class Set> struct SetCoding {
    static void encode(Encoder& encoder, const Set& values) { encodeSequence(encoder, values); }
    static Set decode(const Decoder& decoder) {
        auto container = decoder.unkeyed();
        Set values;
        while (!container.isAtEnd()) {
            values.insert(container.template decode<typename Set::value_type>());
        }
        return values;
    }
};
} // namespace detail

template <class T, class C, class A>
struct Coding<std::set<T, C, A>> : detail::SetCoding<std::set<T, C, A>> {};
template <class T, class H, class E, class A>
struct Coding<std::unordered_set<T, H, E, A>> : detail::SetCoding<std::unordered_set<T, H, E, A>> {};

namespace detail {
// Dictionaries: text keys give an object; integer keys an object whose keys are the
// decimal texts; any other key type a flat array [key, value, key, value, ...]. On
// reading, a key that occurs twice keeps the later value.
template <class Map> struct MapCoding {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    static constexpr bool textKeys = std::is_same_v<Key, std::string>;
    static constexpr bool integerKeys = std::is_integral_v<Key> && !std::is_same_v<Key, bool>;

    static void encode(Encoder& encoder, const Map& values) {
        if constexpr (textKeys || integerKeys) {
            auto container = encoder.keyed();
            for (const auto& [key, value] : values) {
                if constexpr (textKeys) {
                    container.encoderForNewKey(key).encode(value);
                } else {
                    container.encoderForNewKey(std::to_string(key)).encode(value);
                }
            }
        } else {
            auto container = encoder.unkeyed();
            for (const auto& [key, value] : values) {
                container.encode(key);
                container.encode(value);
            }
        }
    }

    static Map decode(const Decoder& decoder) {
        Map values;
        if constexpr (textKeys || integerKeys) {
            const CodingValue& object = decoder.value();
            auto container = decoder.keyed(); // checks that it is an object
            for (std::size_t i = 0; i < object.size(); ++i) {
                const std::string& text = object.keyAt(i);
                Decoder valueDecoder(object.valueAt(i),
                                     CodingPathNode::appending(decoder.pathNode(), CodingKey::named(text)),
                                     decoder.options());
                if constexpr (textKeys) {
                    values.insert_or_assign(text, valueDecoder.template decode<Value>());
                } else {
                    Key key{};
                    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
                    if (error != std::errc{} || end != text.data() + text.size()) {
                        throw DecodingError::typeMismatch(std::string(integerTypeName<Key>()),
                                                          valueDecoder.codingPath(),
                                                          "Expected Int key but found String key instead.");
                    }
                    values.insert_or_assign(key, valueDecoder.template decode<Value>());
                }
            }
        } else {
            auto container = decoder.unkeyed();
            if (container.count() % 2 != 0) {
                decoder.throwDataCorrupted(
                    "Expected collection of key-value pairs; encountered odd-length array instead.");
            }
            while (!container.isAtEnd()) {
                Key key = container.template decode<Key>();
                values.insert_or_assign(std::move(key), container.template decode<Value>());
            }
        }
        return values;
    }
};
} // namespace detail

template <class K, class V, class C, class A>
struct Coding<std::map<K, V, C, A>> : detail::MapCoding<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct Coding<std::unordered_map<K, V, H, E, A>> : detail::MapCoding<std::unordered_map<K, V, H, E, A>> {};

// The tree of a value, at the empty path.
template <class T> CodingValue encodeToValue(const T& value) {
    CodingValue root;
    Encoder encoder(root);
    encoder.encode(value);
    return root;
}

// A value read from a tree; throws DecodingError.
template <class T> T decodeFromValue(const CodingValue& tree, DecodingOptions options = {}) {
    return Decoder(tree, options).decode<T>();
}

} // namespace host
