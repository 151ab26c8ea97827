#pragma once

#include "platform/assets/QFModel.hpp"
#include "platform/contract/PlayerColor.hpp"
#include "platform/entities/QFAudioGroup.hpp"
#include "platform/ingame/InGameUIAssetSet.hpp"

#include "host/scene/TextureResource.hpp"

#include <memory>

namespace platform {

// The shared 3D interface assets of a session, loaded once and read by every 3D widget: the
// button looks, the hint box plates and arrows, name tags, the score wedge, feedback markers
// and the interface sounds. Whoever loads the session's assets fills it (the runner's loader
// hook); widgets clone the models and never change them.
struct BasicUiAssets : InGameUIAssetSet {
    // Feedback markers.
    QFModel feedbackBaseModel;
    QFModel customFeedbackBaseModel_NormalHightlight;
    QFModel customFeedbackBaseModel_Cancel;
    QFModel customFeedbackBaseModel_CancelHightlight;
    QFModel customFeedbackBaseModel_Warning;
    // The hover sound over a drop target.
    std::shared_ptr<QFAudioGroup> audioGroupHoverDroppable;

    // 3D label: the paper-like material's roughness.
    std::shared_ptr<host::TextureResource> labelGameLogosTextRoughnessTexture;

    // Hint box.
    QFModel hintBoxModel;
    QFModel hintBoxHeaderModel;
    std::shared_ptr<host::TextureResource> hintBoxIconArrowLeft;
    std::shared_ptr<host::TextureResource> hintBoxIconArrowRight;
    std::shared_ptr<host::TextureResource> hintBoxIconArrowUp;

    // The round score card and the name tag icons' plates.
    QFModel scoreWedgeFourPlayers;
    QFModel nameTagIconPlateSinglePlayerNameTagIconModel;
    QFModel nameTagIconPlateBlueNameTagIconModel;
    QFModel nameTagIconPlateCyanNameTagIconModel;
    QFModel nameTagIconPlateWhiteNameTagIconModel;
    QFModel nameTagIconPlateGreenNameTagIconModel;
    QFModel nameTagIconPlatePinkNameTagIconModel;
    QFModel nameTagIconPlatePurpleNameTagIconModel;
    QFModel nameTagIconPlateRedNameTagIconModel;
    QFModel nameTagIconPlateYellowNameTagIconModel;
    QFModel nameTagIconPlateAIRedNameTagIconModel;
    QFModel nameTagIconPlateAIYellowNameTagIconModel;
    QFModel nameTagIconPlateAIBlueNameTagIconModel;

    // Text button looks (the long button).
    QFModel buttonNeutralDefaultButtonRectlongModel;
    QFModel buttonNeutralHoveredButtonRectlongModel;
    QFModel buttonPressedButtonRectlongModel;
    QFModel buttonDisabledButtonRectlongModel;
    // Non-looping click sound of the text and icon buttons.
    std::shared_ptr<QFAudioGroup> audioGroupClick;
    // The name tag icons' rim.
    QFModel nameTagIconRimNameTagIconRimModel;

    // Icon button looks.
    QFModel buttonNegativeDefaultButtonCloseModel;
    QFModel buttonNegativeHoveredButtonCloseModel;
    QFModel buttonPressedButtonCloseModel;
    QFModel buttonDisabledButtonCloseModel;
    QFModel buttonNeutralDefaultButtonPlayModel;
    QFModel buttonNeutralHoveredButtonPlayModel;
    QFModel buttonPressedButtonPlayModel;
    QFModel buttonDisabledButtonPlayModel;
    QFModel buttonNeutralDefaultButtonShuffleModel;
    QFModel buttonNeutralHoveredButtonShuffleModel;
    QFModel buttonPressedButtonShuffleModel;
    QFModel buttonDisabledButtonShuffleModel;
    // Its root must be a model entity.
    QFModel roundButtonShadow;

    // Avatar faces, one per name-tag plate colour (gray shows the white face).
    std::shared_ptr<const host::RgbaBitmap> singlePlayerAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> blueAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> cyanAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> grayAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> greenAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> pinkAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> purpleAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> redAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> yellowAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> blueAiAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> redAiAvatarIcon;
    std::shared_ptr<const host::RgbaBitmap> yellowAiAvatarIcon;
};

// The avatar face of a player colour (noPlayer: the single player's) and of a bot colour.
const std::shared_ptr<const host::RgbaBitmap>& avatarIcon(const BasicUiAssets& assets, PlayerColor color);
const std::shared_ptr<const host::RgbaBitmap>& aiAvatarIcon(const BasicUiAssets& assets, AIColor color);

} // namespace platform
