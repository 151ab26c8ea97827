#pragma once

#include "host/json/CodingError.hpp"
#include "host/json/CodingKey.hpp"
#include "host/json/CodingValue.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace host {

// How a type is coded; see Coding.hpp. Specialise it, or (simpler) declare
// encodeCoded/decodeCoded next to the type, which the default Coding<T> finds.
template <class T> struct Coding;

namespace detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
} // namespace detail

class KeyedEncodingContainer;
class UnkeyedEncodingContainer;

// Writes one value into a slot of the tree. A type encodes itself either as a single value
// (encode / the write functions), or through one keyed or unkeyed container.
class Encoder {
public:
    // An encoder for a whole tree, at the empty path.
    explicit Encoder(CodingValue& root) : slot_(&root) {}
    Encoder(CodingValue& slot, CodingPathNode::Pointer path) : slot_(&slot), path_(std::move(path)) {}

    CodingPath codingPath() const { return CodingPathNode::path(path_); }

    // The value becomes an object (asking twice gives the same object).
    KeyedEncodingContainer keyed();
    // The value becomes an array (asking twice gives the same array).
    UnkeyedEncodingContainer unkeyed();

    void encodeNil() { *slot_ = CodingValue(); }
    // Encodes any codable value in this slot.
    template <class T> void encode(const T& value) { Coding<T>::encode(*this, value); }

    // Primitive writes, used by the built-in codings.
    void writeBool(bool value) { *slot_ = CodingValue::boolean(value); }
    void writeSigned(std::int64_t value, int bits = 64) { *slot_ = CodingValue::signedInteger(value, bits); }
    void writeUnsigned(std::uint64_t value, int bits = 64) {
        *slot_ = CodingValue::unsignedInteger(value, bits);
    }
    void writeReal(double value, int bits = 64) { *slot_ = CodingValue::real(value, bits); }
    void writeString(std::string value) { *slot_ = CodingValue::string(std::move(value)); }
    void writeData(Bytes value) { *slot_ = CodingValue::data(std::move(value)); }
    void writeDate(Date value) { *slot_ = CodingValue::date(value); }
    void writeValue(CodingValue value) { *slot_ = std::move(value); }

    // Refuses the value being encoded with EncodingError at this path.
    [[noreturn]] void throwInvalidValue(std::string description) const;

private:
    CodingValue* slot_;
    CodingPathNode::Pointer path_;
};

// Writes the members of an object. encode() leaves out an empty std::optional.
class KeyedEncodingContainer {
public:
    KeyedEncodingContainer(CodingValue& object, CodingPathNode::Pointer path)
        : object_(&object), path_(std::move(path)) {}

    CodingPath codingPath() const { return CodingPathNode::path(path_); }

    template <class T> void encode(std::string_view key, const T& value) {
        if constexpr (detail::IsOptional<T>::value) {
            if (value) {
                encoderFor(key).encode(*value);
            }
        } else {
            encoderFor(key).encode(value);
        }
    }
    // Writes null (an explicit nil, unlike an empty optional).
    void encodeNil(std::string_view key) { encoderFor(key).encodeNil(); }

    KeyedEncodingContainer nestedKeyed(std::string_view key) { return encoderFor(key).keyed(); }
    UnkeyedEncodingContainer nestedUnkeyed(std::string_view key);
    // An encoder for the member's value (replacing an earlier member of the same key).
    Encoder encoderFor(std::string_view key) {
        return Encoder(object_->set(key),
                       CodingPathNode::appending(path_, CodingKey::named(std::string(key))));
    }
    // Like encoderFor, for a key the caller knows is new (no search for an earlier member).
    Encoder encoderForNewKey(std::string key) {
        auto path = CodingPathNode::appending(path_, CodingKey::named(key));
        return Encoder(object_->appendMember(std::move(key)), std::move(path));
    }

private:
    CodingValue* object_;
    CodingPathNode::Pointer path_;
};

// Appends the elements of an array.
class UnkeyedEncodingContainer {
public:
    UnkeyedEncodingContainer(CodingValue& array, CodingPathNode::Pointer path)
        : array_(&array), path_(std::move(path)) {}

    CodingPath codingPath() const { return CodingPathNode::path(path_); }
    std::size_t count() const { return array_->size(); }

    template <class T> void encode(const T& value) { nextEncoder().encode(value); }
    void encodeNil() { nextEncoder(); }
    KeyedEncodingContainer nestedKeyed() { return nextEncoder().keyed(); }
    UnkeyedEncodingContainer nestedUnkeyed() { return nextEncoder().unkeyed(); }
    // An encoder for a new element at the end.
    Encoder nextEncoder() {
        auto path = CodingPathNode::appending(path_, CodingKey::index(static_cast<int>(array_->size())));
        return Encoder(array_->append(), std::move(path));
    }

private:
    CodingValue* array_;
    CodingPathNode::Pointer path_;
};

inline KeyedEncodingContainer Encoder::keyed() {
    if (slot_->kind() != CodingValue::Kind::object) {
        *slot_ = CodingValue::object();
    }
    return KeyedEncodingContainer(*slot_, path_);
}

inline UnkeyedEncodingContainer Encoder::unkeyed() {
    if (slot_->kind() != CodingValue::Kind::array) {
        *slot_ = CodingValue::array();
    }
    return UnkeyedEncodingContainer(*slot_, path_);
}

inline UnkeyedEncodingContainer KeyedEncodingContainer::nestedUnkeyed(std::string_view key) {
    return encoderFor(key).unkeyed();
}

} // namespace host
