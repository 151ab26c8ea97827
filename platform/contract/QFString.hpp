#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A text shown to the user, kept as a string-table key (or a verbatim text) until a
// view resolves it, so that a change of language shows at the next evaluation.
// The engine layer only makes and compares these values; the localizations module
// resolves them to display text.
struct QFString {
    using Argument = std::variant<std::string, std::int64_t>;

    std::string key;
    std::vector<Argument> arguments;
    bool isLocalized = false;

    // A literal text shown unchanged.
    static QFString verbatim(std::string text) { return {std::move(text), {}, false}; }
    // A string-table key without arguments.
    static QFString localized(std::string key) { return {std::move(key), {}, true}; }

    friend bool operator==(const QFString&, const QFString&) = default;
};

} // namespace platform
