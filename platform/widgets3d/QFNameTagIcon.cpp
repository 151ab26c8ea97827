#include "platform/widgets3d/QFNameTagIcon.hpp"

#include "platform/widgets3d/WidgetParts.hpp"

namespace platform {

const QFModel* nameTagPlateModel(const BasicUiAssets& a, PlayerColor color) {
    switch (color) {
    case PlayerColor::singlePlayerGray:
        return &a.nameTagIconPlateSinglePlayerNameTagIconModel;
    case PlayerColor::yellow:
        return &a.nameTagIconPlateYellowNameTagIconModel;
    case PlayerColor::green:
        return &a.nameTagIconPlateGreenNameTagIconModel;
    case PlayerColor::red:
        return &a.nameTagIconPlateRedNameTagIconModel;
    case PlayerColor::blue:
        return &a.nameTagIconPlateBlueNameTagIconModel;
    case PlayerColor::pink:
        return &a.nameTagIconPlatePinkNameTagIconModel;
    case PlayerColor::purple:
        return &a.nameTagIconPlatePurpleNameTagIconModel;
    case PlayerColor::cyan:
        return &a.nameTagIconPlateCyanNameTagIconModel;
    case PlayerColor::gray:
        return &a.nameTagIconPlateWhiteNameTagIconModel;
    case PlayerColor::noPlayer:
        return nullptr;
    }
    return nullptr;
}

const QFModel& nameTagAiPlateModel(const BasicUiAssets& a, AIColor color) {
    switch (color) {
    case AIColor::red:
        return a.nameTagIconPlateAIRedNameTagIconModel;
    case AIColor::yellow:
        return a.nameTagIconPlateAIYellowNameTagIconModel;
    case AIColor::blue:
        return a.nameTagIconPlateAIBlueNameTagIconModel;
    }
    return a.nameTagIconPlateAIRedNameTagIconModel;
}

QFNameTagIcon::QFNameTagIcon(const PlayerSlotOccupant& occupant,
                             std::shared_ptr<PlayerIconManager> playerIconManager,
                             std::shared_ptr<const BasicUiAssets> uiAssets)
    : entity_(host::Entity::make("QFNameTagIcon")), uiAssets_(std::move(uiAssets)),
      playerIconManager_(std::move(playerIconManager)) {
    entity_->addChild(widgetparts::cloneModel(uiAssets_->nameTagIconRimNameTagIconRimModel).entity);
    iconEntity_ = host::Entity::make();
    update(occupant);
}

void QFNameTagIcon::update(const PlayerSlotOccupant& occupant) {
    entity_->setEnabled(true);
    if (iconEntity_)
        iconEntity_->removeFromParent();
    const QFModel* model = nullptr;
    if (auto local = std::get_if<PlayerSlotOccupant::LocalPlayer>(&occupant.value)) {
        model = nameTagPlateModel(*uiAssets_, local->playerData.color);
    } else if (auto remote = std::get_if<PlayerSlotOccupant::RemotePlayer>(&occupant.value)) {
        model = nameTagPlateModel(*uiAssets_, remote->playerData.color);
    } else if (auto ai = std::get_if<PlayerSlotOccupant::Ai>(&occupant.value)) {
        model = &nameTagAiPlateModel(*uiAssets_, ai->color);
    }
    showPlate(model);
}

void QFNameTagIcon::showPlate(const QFModel* model) {
    if (!model) {
        iconEntity_.reset();
        return;
    }
    iconEntity_ = widgetparts::cloneModel(*model).entity;
    entity_->addChild(iconEntity_);
}

} // namespace platform
