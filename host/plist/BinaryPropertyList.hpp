#pragma once

#include "host/json/CodingValue.hpp"

#include <cstdint>
#include <span>

namespace host {

// The binary property-list format ("bplist00"), as a back end of the coding layer:
// it translates a CodingValue tree to bytes and back. Objects become dictionaries,
// arrays arrays, numbers integer or real objects, byte buffers data objects and
// dates date objects. A null (which a property list cannot hold) is written as the
// string "$null" and read back as null.
Bytes encodeBinaryPropertyList(const CodingValue& root);

// Reads bytes from anywhere (a saved file, a peer): every offset, reference and
// count is checked, nesting and total size are bounded, and a reference cycle is
// refused. Throws DecodingError (dataCorrupted, "The given data was not a valid
// property list.") for anything that is not a well-formed binary property list.
CodingValue decodeBinaryPropertyList(std::span<const std::uint8_t> bytes);

} // namespace host
