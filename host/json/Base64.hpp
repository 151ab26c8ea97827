#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A byte buffer; its coded form is data (Base64 text in JSON).
using Bytes = std::vector<std::uint8_t>;

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string base64Encode(const Bytes& bytes);
std::string base64Encode(std::string_view bytes);

// Strict: nothing for text that is not padded standard Base64 (no whitespace or line breaks).
std::optional<Bytes> base64Decode(std::string_view text);

} // namespace host
