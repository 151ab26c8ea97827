/*
 * Chooses the avatar picture for a player's or a bot's colour from a loaded asset set. Both
 * functions return a reference to the pointer inside the set, so the result must not outlive it,
 * and it is null when that picture was never filled in.
 */
#include "platform/widgets3d/BasicUiAssets.hpp"

namespace platform {

const std::shared_ptr<const host::RgbaBitmap>& avatarIcon(const BasicUiAssets& assets, PlayerColor color) {
    switch (color) {
    case PlayerColor::yellow:
        return assets.yellowAvatarIcon;
    case PlayerColor::green:
        return assets.greenAvatarIcon;
    case PlayerColor::red:
        return assets.redAvatarIcon;
    case PlayerColor::blue:
        return assets.blueAvatarIcon;
    case PlayerColor::pink:
        return assets.pinkAvatarIcon;
    case PlayerColor::purple:
        return assets.purpleAvatarIcon;
    case PlayerColor::cyan:
        return assets.cyanAvatarIcon;
    case PlayerColor::gray:
        return assets.grayAvatarIcon;
    // These two are listed instead of using a default label, so a compiler can warn when a new
    // colour is not handled.
    case PlayerColor::singlePlayerGray:
    case PlayerColor::noPlayer:
        break;
    }
    return assets.singlePlayerAvatarIcon;
}

const std::shared_ptr<const host::RgbaBitmap>& aiAvatarIcon(const BasicUiAssets& assets, AIColor color) {
    switch (color) {
    case AIColor::yellow:
        return assets.yellowAiAvatarIcon;
    case AIColor::blue:
        return assets.blueAiAvatarIcon;
    // Red doubles as the fallback for a value outside the enum.
    case AIColor::red:
        break;
    }
    return assets.redAiAvatarIcon;
}

} // namespace platform
