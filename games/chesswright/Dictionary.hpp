#pragma once

// The engine's untyped dictionary form: text keys to values of any kind. It is a JSON object,
// so that positions move between the engine and the game's JSON documents without a copy
// through another tree.

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chesswright {

using Dictionary = nlohmann::json;

// A value with a dictionary form: it writes its dictionary and is read back from one. Reading
// yields no value when a key is missing or of the wrong kind (a square, which never fails to
// read, yields an empty square instead).
template <class T>
concept DictionaryRepresentable = requires(const T& value, const Dictionary& dictionary) {
    { value.dictionaryRepresentation() } -> std::same_as<Dictionary>;
    T::initWithDictionary(dictionary);
};

// Readers take a key's value only when it has the expected kind; any other kind counts as
// missing, exactly like an absent key.
namespace dictionary {

inline const Dictionary* find(const Dictionary& dictionary, std::string_view key) {
    if (!dictionary.is_object()) {
        return nullptr;
    }
    auto it = dictionary.find(key);
    return it == dictionary.end() ? nullptr : &*it;
}

inline std::optional<std::int64_t> integer(const Dictionary& dictionary, std::string_view key) {
    const Dictionary* value = find(dictionary, key);
    if (value == nullptr || !value->is_number_integer()) {
        return std::nullopt;
    }
    if (value->is_number_unsigned()) {
        auto raw = value->get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(INT64_MAX)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(raw);
    }
    return value->get<std::int64_t>();
}

inline std::optional<bool> boolean(const Dictionary& dictionary, std::string_view key) {
    const Dictionary* value = find(dictionary, key);
    if (value == nullptr || !value->is_boolean()) {
        return std::nullopt;
    }
    return value->get<bool>();
}

inline std::optional<std::string> text(const Dictionary& dictionary, std::string_view key) {
    const Dictionary* value = find(dictionary, key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

// A nested dictionary, or null when the key is missing or holds something else.
inline const Dictionary* object(const Dictionary& dictionary, std::string_view key) {
    const Dictionary* value = find(dictionary, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

} // namespace dictionary
} // namespace chesswright
