#pragma once

#include "host/json/Codable.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One primitive value of an encoded value: where it sits (the coding path's keys joined by
// "."; array elements are their decimal index, the top level is ""), its bytes and a text form
// for debugging.
struct HashComponent {
    std::string codingPath;
    std::vector<std::uint8_t> value;
    std::string stringValue;
    friend bool operator==(const HashComponent&, const HashComponent&) = default;
};

// A 64-bit fingerprint of any codable value, the same on every device for values that encode
// to the same primitives at the same paths. The value's own encoding is flattened into one
// component per primitive, the components are ordered by path (a stable sort, so equal paths
// keep their order) and their bytes, only their bytes, go through SHA-256; the fingerprint is
// the digest's first 8 bytes read little-endian.
//
// Numbers contribute the width they were encoded with (a C++ `int` 4 bytes, `std::int64_t` 8),
// little-endian; a null 8 bytes FF..7F; a bool 1 byte; a string its UTF-8 bytes; a byte
// buffer one component per byte at the indexes 0, 1, ...; a date its seconds since 2001 as a
// 64-bit real. Lengths, separators and kinds are not hashed: "ab"+"c" and "a"+"bc" under the
// same paths collide, as do an 8-bit 1 and true. Holds no state.
class HashEncoder {
public:
    HashEncoder() = default;

    // Throws whatever the value's encoding throws; no fingerprint is made then.
    template <class T> std::uint64_t encode(const T& value) const {
        return fingerprint(host::encodeToValue(value));
    }

    // The components of an encoded tree, in the order they are hashed.
    static std::vector<HashComponent> components(const host::CodingValue& tree);
    static std::uint64_t fingerprint(const host::CodingValue& tree);
};

} // namespace platform
