/*
 * Turns a list of seats into one rotation of the table. Both methods look for a seat index,
 * convert it with seatAngle and the number of seats, and hand the angle to the table anchor as its
 * local rotation. One picks the local player's seat and always animates; the other picks a given
 * participant's seat and lets the caller choose.
 */
#pragma once

#include "platform/contract/PlayerSlots.hpp"
#include "runner/TableAnchor.hpp"
#include "runner/camera/SeatView.hpp"

#include <memory>
#include <vector>

namespace runner {

// Turns the table to the local player's seat whenever the seats change.
template <typename Game> class TableAnchorController final : public platform::PlayerSlotListener {
public:
    // The anchor must not be null: both methods use it without a check.
    explicit TableAnchorController(std::shared_ptr<TableAnchor> tableAnchor)
        : tableAnchor(std::move(tableAnchor)) {}

    void occupantsChanged(const std::vector<platform::PlayerSlotOccupant>& occupants) override {
        // Seat 0 stands when no occupant is the local player. With three occupants and the local
        // player at index 2, the angle is seatAngle(2, 3).
        std::size_t index = 0;
        for (std::size_t i = 0; i < occupants.size(); ++i) {
            if (std::holds_alternative<platform::PlayerSlotOccupant::LocalPlayer>(occupants[i].value)) {
                index = i;
                break;
            }
        }
        tableAnchor->setLocalRotation(seatAngle(index, occupants.size()), true);
    }

    // The first seat held by the participant (by id), else seat 0.
    void rotateToSeat(const platform::NetworkParticipant& participant,
                      const std::vector<platform::PlayerSlotState<Game>>& seats, bool animated) {
        std::size_t index = 0;
        for (std::size_t i = 0; i < seats.size(); ++i) {
            auto player = seats[i].player();
            // A seat without a player is passed over before its id is read.
            if (player && player->networkParticipant.id == participant.id) {
                index = i;
                break;
            }
        }
        tableAnchor->setLocalRotation(seatAngle(index, seats.size()), animated);
    }

    const std::shared_ptr<TableAnchor> tableAnchor;
};

} // namespace runner
