#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "platform/widgets3d/QFButton.hpp"
#include "platform/widgets3d/QFFeedback.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "platform/widgets3d/QFIconButton.hpp"
#include "platform/widgets3d/QFNameTagIcon.hpp"
#include "platform/widgets3d/QFRoundScoreCard.hpp"

#include "platform/ingame/InGameUI.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// The in-game interface's factory of 3D widgets: everything a game needs to build buttons, hint
// boxes, name tags, score cards and feedback markers with the session's shared assets and
// input coordinator. Get one from the match's InGameUI with `InGameWidgets::of(*inGameUI)`.
struct InGameWidgets {
    std::shared_ptr<const BasicUiAssets> uiAssets;
    std::shared_ptr<AnyInputCoordinator> inputCoordinator;
    std::shared_ptr<QFMaterialFactoryable> materialFactory;
    std::shared_ptr<PlayerIconManager> playerIconManager;

    // The widgets of a match. A match whose loaded set is not the widget kit's (a session that
    // loaded no interface assets) gets empty stand-ins, logged once, so that its widgets still
    // work without models; a build without assets ends the program.
    template <typename Game> static InGameWidgets of(const InGameUI<Game>& ui) {
        using Normal = typename InGameUI<Game>::AssetMode::normal;
        auto normal = std::get_if<Normal>(&ui.assetMode.value);
        if (!normal || !normal->assets)
            (void)ui.uiAssets(); // ends the program: no assets in this build
        return from(normal->assets, ui.inputCoordinator, ui.materialFactory, ui.playerIconManager);
    }
    static InGameWidgets from(const std::shared_ptr<const InGameUIAssetSet>& assets,
                              std::shared_ptr<AnyInputCoordinator> inputCoordinator,
                              std::shared_ptr<QFMaterialFactoryable> materialFactory,
                              std::shared_ptr<PlayerIconManager> playerIconManager);

    // The long text button; the left and right paddings keep their defaults.
    std::shared_ptr<AnyButton> makeButton(const QFString& text, std::optional<float> paddingTop,
                                          std::optional<float> paddingBottom,
                                          std::function<void()> onClick) const;
    std::shared_ptr<AnyIconButton> makeIconButton(QFIconButtonStyle style, QFButton::Paddings paddings,
                                                  bool withShadow, std::function<void()> onClick) const;
    std::shared_ptr<AnyHintBox> makeHintBox(const QFString& header, const QFString& message,
                                            HintBoxIcon icon = HintBoxIcon::none) const;
    std::shared_ptr<AnyNameTagIcon> makeNameTagIcon(const PlayerSlotOccupant& occupant) const;
    std::shared_ptr<AnyScoreCard> makeRoundScoreCard(const ScoreCardData& data) const;
    std::shared_ptr<AnyFeedbackService> makeFeedbackService() const;
    // A label with the session's material factory and assets (every style works).
    std::shared_ptr<QFLabel> makeLabel(const QFString& text, const QFLabelStyle& style,
                                       QFLabel::Options options = {}) const;
    // The set's face of a player's colour (no player: the single player's face) and of a bot's.
    std::shared_ptr<const host::RgbaBitmap> avatarIcon(PlayerColor color) const;
    std::shared_ptr<const host::RgbaBitmap> aiAvatarIcon(AIColor color) const;
};

} // namespace platform
