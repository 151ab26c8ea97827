#pragma once

#include "host/json/CodingError.hpp"
#include "host/json/Json.hpp"

#include <optional>
#include <string_view>

namespace fuzz {

// The value a JSON input decodes to, or nothing when it does not (the refusal real input gets).
template <typename T> std::optional<T> decoded(std::string_view json) {
    try {
        return host::decodeJson<T>(json);
    } catch (const host::DecodingError&) {
        return std::nullopt;
    }
}

} // namespace fuzz
