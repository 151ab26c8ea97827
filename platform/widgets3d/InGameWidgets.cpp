/*
 * Bundles the session's interface assets, input coordinator, material factory and icon manager,
 * and builds the in-game widgets from them. from() fills the bundle; the make methods are const
 * and pass its members on, so widgets made from one bundle share one asset set. from() leaves
 * uiAssets non-null in either branch, and the avatar lookups and the score card rely on this when
 * they dereference it unchecked.
 */
#include "platform/widgets3d/InGameWidgets.hpp"

#include "platform/foundation/Logging.hpp"

namespace platform {

InGameWidgets InGameWidgets::from(const std::shared_ptr<const InGameUIAssetSet>& assets,
                                  std::shared_ptr<AnyInputCoordinator> inputCoordinator,
                                  std::shared_ptr<QFMaterialFactoryable> materialFactory,
                                  std::shared_ptr<PlayerIconManager> playerIconManager) {
    InGameWidgets widgets;
    // The cast gives null both for a null `assets` and for a set of another type, so the two cases
    // end in the same fallback.
    if (auto basic = std::dynamic_pointer_cast<const BasicUiAssets>(assets)) {
        widgets.uiAssets = std::move(basic);
    } else {
        // One empty set serves every call that falls back, and the flag lives as long as the
        // process: three sessions without assets share the set and log a single error.
        static const auto empty = std::make_shared<const BasicUiAssets>();
        static bool logged = false;
        if (!logged) {
            loggerFor(LogCategory::ui)
                .error("the session loaded no 3D interface assets: widgets show no models");
            logged = true;
        }
        widgets.uiAssets = empty;
    }
    widgets.inputCoordinator = std::move(inputCoordinator);
    widgets.materialFactory = std::move(materialFactory);
    widgets.playerIconManager = std::move(playerIconManager);
    return widgets;
}

std::shared_ptr<AnyButton> InGameWidgets::makeButton(const QFString& text, std::optional<float> paddingTop,
                                                     std::optional<float> paddingBottom,
                                                     std::function<void()> onClick) const {
    // The paddings are positional: top and bottom come from the caller, the other two stay unset.
    return QFButton::make(text, {paddingTop, paddingBottom, std::nullopt, std::nullopt}, inputCoordinator,
                          uiAssets, std::move(onClick));
}

std::shared_ptr<AnyIconButton> InGameWidgets::makeIconButton(QFIconButtonStyle style,
                                                             QFButton::Paddings paddings, bool withShadow,
                                                             std::function<void()> onClick) const {
    return QFIconButton::make(style, paddings, withShadow, inputCoordinator, uiAssets, std::move(onClick));
}

std::shared_ptr<AnyHintBox> InGameWidgets::makeHintBox(const QFString& header, const QFString& message,
                                                       HintBoxIcon icon) const {
    return QFHintBox::make(uiAssets, header, message, icon);
}

std::shared_ptr<AnyNameTagIcon> InGameWidgets::makeNameTagIcon(const PlayerSlotOccupant& occupant) const {
    return std::make_shared<QFNameTagIcon>(occupant, playerIconManager, uiAssets);
}

std::shared_ptr<AnyScoreCard> InGameWidgets::makeRoundScoreCard(const ScoreCardData& data) const {
    // The card keeps a function that makes name tag icons, and it may call it after this bundle is
    // gone. Capturing a copy instead of `this` keeps that call valid and holds the shared assets
    // alive with it.
    auto self = *this;
    return std::make_shared<QFRoundScoreCard>(
        data, [self](const PlayerSlotOccupant& occupant) { return self.makeNameTagIcon(occupant); },
        *uiAssets);
}

std::shared_ptr<AnyFeedbackService> InGameWidgets::makeFeedbackService() const {
    return std::make_shared<QFFeedbackService>(uiAssets);
}

std::shared_ptr<QFLabel> InGameWidgets::makeLabel(const QFString& text, const QFLabelStyle& style,
                                                  QFLabel::Options options) const {
    // A factory or asset set the caller put in the options wins; only empty ones are filled from
    // the bundle. `options` is taken by value, so the caller's object does not change.
    if (!options.materialFactory)
        options.materialFactory = materialFactory;
    if (!options.uiAssets)
        options.uiAssets = uiAssets;
    return QFLabel::initWithStyledString(text, style, std::move(options));
}

// Same choice of picture as the free function of this name, but the shared pointer is returned by
// value, so the caller may keep the picture after the bundle and its assets are gone. A new colour
// has to be added in both places.
std::shared_ptr<const host::RgbaBitmap> InGameWidgets::avatarIcon(PlayerColor color) const {
    switch (color) {
    case PlayerColor::yellow:
        return uiAssets->yellowAvatarIcon;
    case PlayerColor::green:
        return uiAssets->greenAvatarIcon;
    case PlayerColor::red:
        return uiAssets->redAvatarIcon;
    case PlayerColor::blue:
        return uiAssets->blueAvatarIcon;
    case PlayerColor::pink:
        return uiAssets->pinkAvatarIcon;
    case PlayerColor::purple:
        return uiAssets->purpleAvatarIcon;
    case PlayerColor::cyan:
        return uiAssets->cyanAvatarIcon;
    case PlayerColor::gray:
        return uiAssets->grayAvatarIcon;
    case PlayerColor::singlePlayerGray:
    case PlayerColor::noPlayer:
        break;
    }
    return uiAssets->singlePlayerAvatarIcon;
}

std::shared_ptr<const host::RgbaBitmap> InGameWidgets::aiAvatarIcon(AIColor color) const {
    switch (color) {
    case AIColor::yellow:
        return uiAssets->yellowAiAvatarIcon;
    case AIColor::blue:
        return uiAssets->blueAiAvatarIcon;
    // Red leaves the switch to share the final return with any value outside the enum.
    case AIColor::red:
        break;
    }
    return uiAssets->redAiAvatarIcon;
}

} // namespace platform
