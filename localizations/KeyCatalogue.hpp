#pragma once

#include "platform/foundation/QFString.hpp"

#include <string_view>
#include <vector>

namespace loc {

// One key of the catalogue and the kinds of the arguments its accessor takes, in order.
struct KeyInfo {
    std::string_view key;
    std::vector<platform::QFStringArgumentKind> arguments;
};

// Every key of the catalogue, in the order of catalogue/keys.txt. The string tables must hold a
// text for each, with one placeholder per argument.
const std::vector<KeyInfo>& allKeys();

} // namespace loc
