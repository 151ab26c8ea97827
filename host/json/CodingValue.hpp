#pragma once

#include "host/json/Base64.hpp"
#include "host/json/Date.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The intermediate tree every codable type encodes into and decodes from. Back ends
// (JSON here; property lists and the hash encoder elsewhere) only translate this tree,
// so no back end ever needs per-type code.
//
// Numbers keep the width they were encoded with (8, 16, 32 or 64 bits; 32 or 64 for reals)
// so that a back end that writes fixed-width bytes can. Byte buffers and dates are kinds of
// their own: JSON writes them as Base64 text and as a number, a property list natively.
// Objects keep their keys in insertion order; a key may appear only once when encoding, and
// when a parsed document repeats a key the later value is the one found.
//
// Children live on the heap, so a reference to a child stays valid while its parent grows.
class CodingValue {
public:
    enum class Kind {
        null,
        boolean,
        signedInteger,
        unsignedInteger,
        real,
        string,
        data,
        date,
        array,
        object
    };

    CodingValue() = default; // null
    CodingValue(const CodingValue& other);
    CodingValue(CodingValue&&) noexcept = default;
    CodingValue& operator=(const CodingValue& other);
    CodingValue& operator=(CodingValue&&) noexcept = default;
    ~CodingValue();

    static CodingValue boolean(bool value);
    static CodingValue signedInteger(std::int64_t value, int bits = 64);
    static CodingValue unsignedInteger(std::uint64_t value, int bits = 64);
    static CodingValue real(double value, int bits = 64);
    static CodingValue string(std::string value);
    static CodingValue data(Bytes value);
    static CodingValue date(Date value);
    static CodingValue array();
    static CodingValue object();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::null; }
    bool isNumber() const {
        return kind_ == Kind::signedInteger || kind_ == Kind::unsignedInteger || kind_ == Kind::real;
    }
    // Width in bits of a number as it was encoded.
    int bits() const { return bits_; }

    // Scalar accessors; each is valid only for its own kind.
    bool boolValue() const { return bool_; }
    std::int64_t signedValue() const { return signed_; }
    std::uint64_t unsignedValue() const { return unsigned_; }
    double realValue() const { return real_; }
    const std::string& stringValue() const { return string_; }
    const Bytes& dataValue() const { return data_; }
    Date dateValue() const { return Date{real_}; }

    // Arrays and objects: number of elements or members.
    std::size_t size() const { return children_.size(); }

    // Arrays.
    const CodingValue& element(std::size_t index) const { return *children_[index]; }
    CodingValue& element(std::size_t index) { return *children_[index]; }
    CodingValue& append(CodingValue value);
    CodingValue& append();

    // Objects, in key order as inserted.
    const std::string& keyAt(std::size_t index) const { return keys_[index]; }
    const CodingValue& valueAt(std::size_t index) const { return *children_[index]; }
    CodingValue& valueAt(std::size_t index) { return *children_[index]; }
    // The value of the last member with this key, or null when there is none.
    const CodingValue* find(std::string_view key) const;
    // Adds a member (an existing member of that key is replaced in place).
    CodingValue& set(std::string_view key, CodingValue value);
    CodingValue& set(std::string_view key);
    // Adds a member without looking for an existing one (readers of documents use it).
    CodingValue& appendMember(std::string key, CodingValue value);
    CodingValue& appendMember(std::string key);

    // A description of the kind for error texts: "a number", "a string", "a dictionary", ...
    std::string_view kindDescription() const;
    // Compact text of a number as written in JSON (for error texts).
    std::string numberText() const;

    // Same kind and value, recursively; numbers compare by value whatever their width.
    friend bool operator==(const CodingValue& a, const CodingValue& b);

private:
    Kind kind_ = Kind::null;
    int bits_ = 64;
    bool bool_ = false;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double real_ = 0; // also the date's seconds since the reference date
    std::string string_;
    Bytes data_;
    std::vector<std::string> keys_; // objects only, parallel to children_
    std::vector<std::unique_ptr<CodingValue>> children_;
};

} // namespace host
