#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/PlayerIconManager.hpp"

#include <memory>

namespace platform {

class AnyNameTagIcon {
public:
    virtual ~AnyNameTagIcon() = default;
    // Shows the plate of the occupant (its colour, or the AI plate); an empty seat shows the rim only.
    virtual void update(const PlayerSlotOccupant& occupant) = 0;
    virtual std::shared_ptr<host::Entity> entity() const = 0;
};

// A seat's plate in its colour on the shared rim, facing +z.
class QFNameTagIcon final : public AnyNameTagIcon {
public:
    QFNameTagIcon(const PlayerSlotOccupant& occupant, std::shared_ptr<PlayerIconManager> playerIconManager,
                  std::shared_ptr<const BasicUiAssets> uiAssets);

    void update(const PlayerSlotOccupant& occupant) override;
    std::shared_ptr<host::Entity> entity() const override { return entity_; }
    // The plate on show; none for an empty seat.
    const std::shared_ptr<host::Entity>& iconEntity() const { return iconEntity_; }

    float paddingTop = 0.005f, paddingBottom = 0.005f, paddingLeft = 0.005f, paddingRight = 0.005f;
    host::Vec2 size{0.03f, 0.03f};
    UiHorizontalAlignment horizontalAlignment = UiHorizontalAlignment::center;

private:
    void showPlate(const QFModel* model);

    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<const BasicUiAssets> uiAssets_;
    std::shared_ptr<host::Entity> iconEntity_;
    std::shared_ptr<PlayerIconManager> playerIconManager_;
};

// The plate model of a player colour (none for noPlayer) and of an AI colour.
const QFModel* nameTagPlateModel(const BasicUiAssets& assets, PlayerColor color);
const QFModel& nameTagAiPlateModel(const BasicUiAssets& assets, AIColor color);

} // namespace platform
