#pragma once

#include "host/json/Codable.hpp"

#include <cstddef>
#include <string_view>

namespace wordgamecore {

// The case form of letters and languages: {"key":{}}. Keys are matched by Unicode canonical
// equivalence, so "e" + combining acute names the same case as "é".
void encodeCaseKeyOnly(host::Encoder& encoder, std::string_view key);

// The index of the one key of the object that names a case; other keys are passed over.
// None or several: typeMismatch for `typeName`, "Invalid number of keys found, expected one.".
// The value under the key must be an object; its contents are not read.
std::size_t decodeCaseKeyOnly(const host::Decoder& decoder, const std::string_view* keys, std::size_t count,
                              std::string_view typeName);

// The index of the key equal to `text` under canonical equivalence, or `count` when none is.
std::size_t caseKeyIndex(std::string_view text, const std::string_view* keys, std::size_t count);

} // namespace wordgamecore
