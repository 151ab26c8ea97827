#pragma once

#include "host/json/Coding.hpp"
#include "host/plist/BinaryPropertyList.hpp"

#include <span>

namespace host {

// The binary property list of any codable value.
template <class T> Bytes encodePropertyList(const T& value) {
    return encodeBinaryPropertyList(encodeToValue(value));
}

// A codable value from a binary property list; throws DecodingError.
template <class T> T decodePropertyList(std::span<const std::uint8_t> bytes) {
    return decodeFromValue<T>(decodeBinaryPropertyList(bytes));
}

} // namespace host
