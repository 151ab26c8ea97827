#pragma once

#include "localizations/QFStringKeys.hpp"
#include "platform/contract/QFString.hpp"

#include <compare>
#include <optional>
#include <string>

namespace platform {

// A person's display name: the localized default, or a text of their own.
// defaultName sorts before every custom name; custom names sort by their text.
struct PlayerName {
    std::optional<std::string> customName; // nothing: defaultName

    static PlayerName defaultName() { return {}; }
    static PlayerName custom(std::string name) { return {std::move(name)}; }

    bool isDefault() const { return !customName.has_value(); }
    QFString localizedName() const;
    // The name as shown: the localized default, or the text of its own. Also its debug text.
    std::string text() const { return localizedName().description(); }
    std::string description() const { return text(); }

    // Custom names compare as text: canonically equivalent spellings (a precomposed letter and
    // its decomposed form) are equal.
    friend bool operator==(const PlayerName& a, const PlayerName& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const PlayerName& a, const PlayerName& b);
};

// The first `count` user-perceived characters of a text, never cutting inside one: how long
// names from peers are shortened for display.
std::string firstCharacters(const std::string& text, int count);

// The canonical (NFC) form of a text, as names are compared and hashed.
std::string canonicalText(const std::string& text);

inline QFString PlayerName::localizedName() const {
    return customName ? QFString::verbatim(*customName) : loc::QFString::Nametag::DefaultName();
}

} // namespace platform
