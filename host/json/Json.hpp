#pragma once

#include "host/json/Coding.hpp"
#include "host/json/CodingValue.hpp"
#include "host/json/Decoder.hpp"

#include <string>
#include <string_view>

namespace host {

// The JSON back end. Data is written as Base64 text and dates as numbers (seconds since
// 2001-01-01 by default); numbers in their shortest form that reads back exactly; integers
// exact over the whole signed and unsigned 64-bit ranges; text as UTF-8 (invalid bytes are
// replaced by U+FFFD so that the output always reads back).
struct JsonOptions {
    bool sortedKeys = false;    // object keys in byte order (the stores' canonical form)
    bool prettyPrinted = false; // two-space indentation, "key" : value
    bool escapeSlashes = false; // write "/" as "\/"
    DateCoding dateCoding = DateCoding::secondsSince2001; // written and read
};

// Throws EncodingError for a non-finite number (JSON has none).
std::string writeJson(const CodingValue& value, const JsonOptions& options = {});

// Throws DecodingError dataCorrupted "The given data was not valid JSON." (empty path), with the
// parser's message as underlyingError(). Nesting deeper than maxJsonDepth is refused the same way.
CodingValue readJson(std::string_view text);
inline constexpr std::size_t maxJsonDepth = 512;

// Whether the JSON text opens more than `limit` arrays or objects inside one another. A scan of
// the text only (strings and escapes skipped), so a file can be refused before anything builds
// or copies its tree recursively.
bool isJsonNestedDeeperThan(std::string_view text, std::size_t limit = maxJsonDepth);

// JSON text of any codable value.
template <class T> std::string encodeJson(const T& value, const JsonOptions& options = {}) {
    return writeJson(encodeToValue(value), options);
}

// A codable value from JSON text; throws DecodingError.
template <class T> T decodeJson(std::string_view text, const JsonOptions& options = {}) {
    return decodeFromValue<T>(readJson(text), DecodingOptions{options.dateCoding});
}

} // namespace host
