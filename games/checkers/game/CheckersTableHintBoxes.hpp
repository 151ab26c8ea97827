#pragma once

#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "platform/widgets3d/InGameWidgets.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <array>
#include <memory>
#include <optional>

namespace checkers {

// The two seats' hint boxes from the session's 3D widget kit, standing at each seat's edge of
// the board and facing that seat: white's before the board, black's across it, drawn larger than
// the widget's own size so that it reads from the board's camera. A box shows
// its header over its message (an override alone) and shrinks away when it has neither. Beside
// each seat's box stands its player's badge, turned to the player who sees the table here
// (`viewingSeat`: the seat the table is turned to).
class CheckersTableHintBoxes final : public CheckersHintBoxes {
public:
    CheckersTableHintBoxes(
        const platform::InGameWidgets& widgets, const std::shared_ptr<host::Entity>& gameRoot,
        const std::array<platform::PlayerSlotOccupant, 2>& occupants = {platform::PlayerSlotOccupant::none(),
                                                                        platform::PlayerSlotOccupant::none()},
        std::size_t viewingSeat = 0);
    ~CheckersTableHintBoxes() override;

    void setHint(int seat, const CheckersHint& hint) override;
    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override;

    const std::shared_ptr<platform::AnyHintBox>& box(int seat) const {
        return boxes_.at(static_cast<std::size_t>(seat));
    }
    // The entity that places the seat's box on the table (the box's root is its child).
    const std::shared_ptr<host::Entity>& place(int seat) const {
        return places_.at(static_cast<std::size_t>(seat));
    }
    // The entity that places the seat's player's badge.
    const std::shared_ptr<host::Entity>& badgePlace(int seat) const {
        return badgePlaces_.at(static_cast<std::size_t>(seat));
    }
    // The seat's player's name under its badge, in capitals, light on a dark plate; disabled for
    // an empty seat.
    const std::shared_ptr<platform::QFLabel>& nameLabel(int seat) const {
        return names_.at(static_cast<std::size_t>(seat)).label;
    }
    const std::shared_ptr<host::Entity>& namePlate(int seat) const {
        return names_.at(static_cast<std::size_t>(seat)).plate;
    }
    // What the box of the seat was last told to show; nothing while it is hidden.
    const std::optional<CheckersHint>& shown(int seat) const {
        return shown_.at(static_cast<std::size_t>(seat));
    }

private:
    std::array<std::shared_ptr<platform::AnyHintBox>, 2> boxes_;
    std::array<std::shared_ptr<host::Entity>, 2> places_;
    std::array<std::optional<CheckersHint>, 2> shown_;
    std::array<std::shared_ptr<platform::AnyNameTagIcon>, 2> badges_;
    std::array<std::shared_ptr<host::Entity>, 2> badgePlaces_;
    // A name and the plate behind it, which reads on the wood whatever the light.
    struct BadgeName {
        std::shared_ptr<host::Entity> root;
        std::shared_ptr<platform::QFLabel> label;
        std::shared_ptr<host::Entity> plate;
    };
    static BadgeName makeBadgeName(const platform::InGameWidgets& widgets,
                                   const platform::PlayerSlotOccupant& occupant);
    std::array<BadgeName, 2> names_;
};

} // namespace checkers
