#pragma once

#include "host/image/Bitmap.hpp"
#include "platform/contract/PlayerColor.hpp"
#include "platform/contract/PlayerData.hpp"
#include "platform/contract/QFString.hpp"

#include <optional>
#include <string>
#include <variant>

namespace platform {

// A picture as the interface layer draws it: a decoded photo (with its accessibility
// label), a named image asset, or a named system symbol.
struct PlayerIconImage {
    struct Photo {
        host::Bitmap bitmap;
        QFString accessibilityLabel;
        friend bool operator==(const Photo&, const Photo&) = default;
    };
    struct Asset {
        std::string name;
        friend bool operator==(const Asset&, const Asset&) = default;
    };
    struct Symbol {
        std::string name;
        friend bool operator==(const Symbol&, const Symbol&) = default;
    };
    std::variant<Photo, Asset, Symbol> value;
    friend bool operator==(const PlayerIconImage&, const PlayerIconImage&) = default;
};

// The stand-in for a missing photo: the system symbol "person.fill".
const PlayerIconImage& defaultPlayerIcon();

// The photo of the icon bytes, or defaultPlayerIcon when there are none or they are not
// a JPEG within the size limits for photos (the bytes may come from a peer).
PlayerIconImage image(const GameCenterIconData& icon);

// A bot's badge.
PlayerIconImage icon(AIColor color);

// The bytes stored for a photo: JPEG at quality 0.2, or nothing when it cannot be encoded.
std::optional<ByteBuffer> jpegIconData(const host::Bitmap& bitmap);

// Where an occupant's picture comes from; the local player without photo bytes asks the
// game service for its photo (which the interface layer does), falling back to the symbol.
struct PlayerIconSource {
    struct FromIconData {
        GameCenterIconData icon;
        friend bool operator==(const FromIconData&, const FromIconData&) = default;
    };
    struct LocalGameServicePlayer {
        friend bool operator==(const LocalGameServicePlayer&, const LocalGameServicePlayer&) = default;
    };
    struct Fixed {
        PlayerIconImage image;
        friend bool operator==(const Fixed&, const Fixed&) = default;
    };
    std::variant<FromIconData, LocalGameServicePlayer, Fixed> value;
    friend bool operator==(const PlayerIconSource&, const PlayerIconSource&) = default;
};

} // namespace platform
