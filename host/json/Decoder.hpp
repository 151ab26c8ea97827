#pragma once

#include "host/json/CodingError.hpp"
#include "host/json/CodingKey.hpp"
#include "host/json/CodingValue.hpp"
#include "host/json/Encoder.hpp"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// How a number read where a date is expected is understood (and how JSON writes dates).
enum class DateCoding {
    secondsSince2001,      // the default coded form
    millisecondsSince1970, // the statistics and configuration tables
};

struct DecodingOptions {
    DateCoding dateCoding = DateCoding::secondsSince2001;
};

class KeyedDecodingContainer;
class UnkeyedDecodingContainer;

// Reads one value of the tree. Every failure throws DecodingError with this value's path.
class Decoder {
public:
    // A decoder for a whole tree, at the empty path.
    explicit Decoder(const CodingValue& root, DecodingOptions options = {})
        : value_(&root), options_(options) {}
    Decoder(const CodingValue& value, CodingPathNode::Pointer path, DecodingOptions options,
            std::string keySetName = "CodingKeys")
        : value_(&value), path_(std::move(path)), options_(options), keySetName_(std::move(keySetName)) {}

    CodingPath codingPath() const { return CodingPathNode::path(path_); }
    const CodingValue& value() const { return *value_; }
    const DecodingOptions& options() const { return options_; }

    // The value as an object; the key set's name appears in keyNotFound texts.
    KeyedDecodingContainer keyed() const;
    KeyedDecodingContainer keyed(std::string keySetName) const;
    // The value as an array.
    UnkeyedDecodingContainer unkeyed() const;

    // True when the value is null.
    bool decodeNil() const { return value_->isNull(); }
    template <class T> T decode() const { return Coding<T>::decode(*this); }

    // Primitive reads with the standard errors, used by the built-in codings.
    bool readBool() const;
    std::string readString() const;
    // Accepts data, or Base64 text.
    Bytes readData() const;
    // Accepts a date, or a number read with options().dateCoding.
    Date readDate() const;
    double readReal(std::string_view typeName, int bits = 64) const;
    // Any number that is a whole value within [min, max]; typeName is used in error texts.
    std::int64_t readSigned(std::string_view typeName,
                            std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                            std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    std::uint64_t readUnsigned(std::string_view typeName,
                               std::uint64_t max = std::numeric_limits<std::uint64_t>::max()) const;

    // Standard failures at this path.
    [[noreturn]] void throwDataCorrupted(std::string description) const;
    [[noreturn]] void throwTypeMismatch(std::string type, std::string description) const;
    // "Expected to decode <type> but found <what the value is> instead." (or valueNotFound for null).
    [[noreturn]] void throwUnexpectedValue(std::string_view type) const;

    // The same value with another key set name (for the payload of a variant's case).
    Decoder withKeySetName(std::string keySetName) const {
        return Decoder(*value_, path_, options_, std::move(keySetName));
    }
    const CodingPathNode::Pointer& pathNode() const { return path_; }

private:
    const CodingValue* value_;
    CodingPathNode::Pointer path_;
    DecodingOptions options_;
    std::string keySetName_ = "CodingKeys";
};

// Reads the members of an object. Keys the type does not ask for are ignored.
class KeyedDecodingContainer {
public:
    KeyedDecodingContainer(const CodingValue& object, CodingPathNode::Pointer path, DecodingOptions options,
                           std::string keySetName)
        : object_(&object), path_(std::move(path)), options_(options), keySetName_(std::move(keySetName)) {}

    CodingPath codingPath() const { return CodingPathNode::path(path_); }
    // Keys in document order.
    std::vector<std::string> allKeys() const;
    bool contains(std::string_view key) const { return object_->find(key) != nullptr; }

    // A required value (keyNotFound when missing). For a std::optional, missing or null gives nothing.
    template <class T> T decode(std::string_view key) const {
        if constexpr (detail::IsOptional<T>::value) {
            return decodeIfPresent<typename T::value_type>(key);
        } else {
            return decoderFor(key).template decode<T>();
        }
    }
    template <class T> void decode(std::string_view key, T& out) const { out = decode<T>(key); }
    // Nothing when the key is missing or null.
    template <class T> std::optional<T> decodeIfPresent(std::string_view key) const {
        const CodingValue* value = object_->find(key);
        if (value == nullptr || value->isNull()) {
            return std::nullopt;
        }
        return Decoder(*value, childPath(key), options_).template decode<T>();
    }
    // True when the member is null (keyNotFound when missing).
    bool decodeNil(std::string_view key) const { return decoderFor(key).decodeNil(); }

    KeyedDecodingContainer nestedKeyed(std::string_view key, std::string keySetName = "CodingKeys") const {
        return decoderFor(key).keyed(std::move(keySetName));
    }
    UnkeyedDecodingContainer nestedUnkeyed(std::string_view key) const;
    // A decoder for the member's value (keyNotFound when missing).
    Decoder decoderFor(std::string_view key) const;

    [[noreturn]] void throwKeyNotFound(std::string_view key) const;
    [[noreturn]] void throwDataCorrupted(std::string_view key, std::string description) const;

private:
    CodingPathNode::Pointer childPath(std::string_view key) const {
        return CodingPathNode::appending(path_, CodingKey::named(std::string(key)));
    }

    const CodingValue* object_;
    CodingPathNode::Pointer path_;
    DecodingOptions options_;
    std::string keySetName_;
};

// Reads the elements of an array in order.
class UnkeyedDecodingContainer {
public:
    UnkeyedDecodingContainer(const CodingValue& array, CodingPathNode::Pointer path, DecodingOptions options)
        : array_(&array), path_(std::move(path)), options_(options) {}

    CodingPath codingPath() const { return CodingPathNode::path(path_); }
    std::size_t count() const { return array_->size(); }
    std::size_t currentIndex() const { return index_; }
    bool isAtEnd() const { return index_ >= array_->size(); }

    // The next element (valueNotFound "Unkeyed container is at end." past the end).
    template <class T> T decode() { return nextDecoder().template decode<T>(); }
    // Skips and answers true when the next element is null.
    bool decodeNil();
    KeyedDecodingContainer nestedKeyed() { return nextDecoder().keyed(); }
    UnkeyedDecodingContainer nestedUnkeyed() { return nextDecoder().unkeyed(); }
    Decoder nextDecoder();

private:
    const CodingValue* array_;
    CodingPathNode::Pointer path_;
    DecodingOptions options_;
    std::size_t index_ = 0;
};

inline UnkeyedDecodingContainer KeyedDecodingContainer::nestedUnkeyed(std::string_view key) const {
    return decoderFor(key).unkeyed();
}

} // namespace host
