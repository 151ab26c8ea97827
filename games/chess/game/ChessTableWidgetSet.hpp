#pragma once

#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "platform/widgets3d/InGameWidgets.hpp"

#include <array>
#include <memory>

namespace chess {

// The table's widgets from the session's 3D widget kit: the turn hint box lying on the table
// before the board, on the side of this device's player (the table turns so that this side is
// always the near one), and the two players' badges, each at its colour's end of the board. A device that
// holds no seat shows no hint.
class ChessTableWidgetSet final : public ChessTableWidgets {
public:
    ChessTableWidgetSet(const platform::InGameWidgets& widgets,
                        const std::shared_ptr<host::Entity>& gameRoot);
    ~ChessTableWidgetSet() override;

    void setOccupants(const platform::PlayerSlotOccupant& white,
                      const platform::PlayerSlotOccupant& black) override;
    void setHintMessage(const platform::QFString& header, const platform::QFString& message) override;
    void setHintNote(const platform::QFString& message, bool alert) override;
    void showHint() override;
    void hideHint() override;
    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override { return hint_->secondsUntilDue(); }

    const std::shared_ptr<platform::AnyHintBox>& hintBox() const { return hint_; }
    // The player's badge of a colour (0 white, 1 black), standing at that colour's end of the
    // board; nothing for another index.
    std::shared_ptr<host::Entity> badgeEntity(int seat) const;
    // The name under a colour's badge, light capitals on a dark plate, its whole tree disabled
    // for an empty seat; nothing for another index.
    std::shared_ptr<platform::QFLabel> nameLabel(int seat) const;
    std::shared_ptr<host::Entity> namePlate(int seat) const;

private:
    std::shared_ptr<platform::AnyHintBox> hint_;
    std::shared_ptr<host::Entity> hintPlace_;
    std::array<std::shared_ptr<platform::AnyNameTagIcon>, 2> badges_;
    // The seat's player's name under each badge, in capitals as the lobby's badges write it, and
    // the plate behind it that lets it read on the wood whatever the light.
    struct BadgeName {
        std::shared_ptr<host::Entity> root;
        std::shared_ptr<platform::QFLabel> label;
        std::shared_ptr<host::Entity> plate;
    };
    std::array<BadgeName, 2> names_;
    void showName(int seat, const platform::PlayerSlotOccupant& occupant);
    std::array<std::shared_ptr<host::Entity>, 2> badgePlaces_;
    bool hasLocalSeat_ = true;
};

} // namespace chess
