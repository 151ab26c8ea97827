#pragma once

#include "host/json/Json.hpp"

#include <string>

namespace host::testing {

// For tests of decoding errors: the error's description when decoding `json` as T fails,
// "decoded" when it succeeds.
template <class T> std::string decodeError(const std::string& json) {
    try {
        host::decodeJson<T>(json);
    } catch (const host::DecodingError& e) {
        return e.debugDescription();
    }
    return "decoded";
}

} // namespace host::testing
