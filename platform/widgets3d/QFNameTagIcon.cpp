/*
 * Builds a seat's name tag as one entity with two parts: a rim that is attached once and a
 * coloured plate that is swapped. The occupant's kind and colour are looked up in the tables to
 * find a model in the shared assets, and a clone of it becomes the child that shows the seat. The
 * constructor goes through the same update path as later changes.
 */
#include "platform/widgets3d/QFNameTagIcon.hpp"

#include "platform/widgets3d/WidgetParts.hpp"

#include <utility>

namespace platform {

namespace {

// Each player colour's plate among the shared assets; no player has none.
constexpr std::pair<PlayerColor, QFModel BasicUiAssets::*> playerPlates[] = {
    {PlayerColor::singlePlayerGray, &BasicUiAssets::nameTagIconPlateSinglePlayerNameTagIconModel},
    {PlayerColor::yellow, &BasicUiAssets::nameTagIconPlateYellowNameTagIconModel},
    {PlayerColor::green, &BasicUiAssets::nameTagIconPlateGreenNameTagIconModel},
    {PlayerColor::red, &BasicUiAssets::nameTagIconPlateRedNameTagIconModel},
    {PlayerColor::blue, &BasicUiAssets::nameTagIconPlateBlueNameTagIconModel},
    {PlayerColor::pink, &BasicUiAssets::nameTagIconPlatePinkNameTagIconModel},
    {PlayerColor::purple, &BasicUiAssets::nameTagIconPlatePurpleNameTagIconModel},
    {PlayerColor::cyan, &BasicUiAssets::nameTagIconPlateCyanNameTagIconModel},
    {PlayerColor::gray, &BasicUiAssets::nameTagIconPlateWhiteNameTagIconModel},
};

// Each AI colour's plate; the first stands for a colour outside the table.
constexpr std::pair<AIColor, QFModel BasicUiAssets::*> aiPlates[] = {
    {AIColor::red, &BasicUiAssets::nameTagIconPlateAIRedNameTagIconModel},
    {AIColor::yellow, &BasicUiAssets::nameTagIconPlateAIYellowNameTagIconModel},
    {AIColor::blue, &BasicUiAssets::nameTagIconPlateAIBlueNameTagIconModel},
};

} // namespace

// The result points into `a`, so it is good only as long as those assets live. Null means that the
// colour has no row, as with noPlayer.
const QFModel* nameTagPlateModel(const BasicUiAssets& a, PlayerColor color) {
    for (const auto& [listed, plate] : playerPlates) {
        if (listed == color)
            return &(a.*plate);
    }
    return nullptr;
}

const QFModel& nameTagAiPlateModel(const BasicUiAssets& a, AIColor color) {
    for (const auto& [listed, plate] : aiPlates) {
        if (listed == color)
            return a.*plate;
    }
    // A reference cannot be null, so an unlisted colour gets row 0, the red plate; reordering the
    // table would change this fallback.
    return a.*aiPlates[0].second;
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
    // The old plate must leave the tree before showPlate replaces the handle, or it would stay
    // there beside the new one.
    if (iconEntity_)
        iconEntity_->removeFromParent();
    // Stays null for an occupant of none of the three kinds, which leaves just the rim.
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
    // With the handle dropped, iconEntity() returns null and the next update has nothing to
    // detach.
    if (!model) {
        iconEntity_.reset();
        return;
    }
    iconEntity_ = widgetparts::cloneModel(*model).entity;
    entity_->addChild(iconEntity_);
}

} // namespace platform
