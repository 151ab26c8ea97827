#pragma once

#include "host/json/CodingKey.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

// A value could not be decoded. The kinds and description texts are part of the coding
// format's contract (see README.md for the exact texts).
class DecodingError : public std::runtime_error {
public:
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    DecodingError(Kind kind, CodingPath codingPath, std::string debugDescription, std::string type = {},
                  std::optional<CodingKey> key = std::nullopt, std::string underlyingError = {});

    static DecodingError typeMismatch(std::string type, CodingPath path, std::string description);
    static DecodingError valueNotFound(std::string type, CodingPath path, std::string description);
    static DecodingError keyNotFound(CodingKey key, CodingPath path, std::string description);
    static DecodingError dataCorrupted(CodingPath path, std::string description, std::string underlying = {});

    Kind kind() const { return kind_; }
    // Path of the value that failed; for keyNotFound the path of the object missing the key.
    const CodingPath& codingPath() const { return codingPath_; }
    const std::string& debugDescription() const { return debugDescription_; }
    // The expected type (typeMismatch, valueNotFound), e.g. "String" or "PlayerSlotState".
    const std::string& type() const { return type_; }
    // The missing key (keyNotFound).
    const std::optional<CodingKey>& key() const { return key_; }
    // What the parser reported, for data that was not valid JSON.
    const std::string& underlyingError() const { return underlyingError_; }

private:
    Kind kind_;
    CodingPath codingPath_;
    std::string debugDescription_;
    std::string type_;
    std::optional<CodingKey> key_;
    std::string underlyingError_;
};

// A value could not be encoded (a non-finite number for JSON, or a type's own refusal).
class EncodingError : public std::runtime_error {
public:
    enum class Kind { invalidValue };

    EncodingError(CodingPath codingPath, std::string debugDescription);

    Kind kind() const { return Kind::invalidValue; }
    const CodingPath& codingPath() const { return codingPath_; }
    const std::string& debugDescription() const { return debugDescription_; }

private:
    CodingPath codingPath_;
    std::string debugDescription_;
};

std::string_view toString(DecodingError::Kind kind);

} // namespace host
