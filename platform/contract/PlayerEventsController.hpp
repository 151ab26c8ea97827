#pragma once

#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <memory>
#include <unordered_set>
#include <variant>

namespace platform {

// An occupant appeared at the table, or went away.
struct PlayerEvent {
    struct PlayerConnected {
        PlayerSlotOccupant occupant;
    };
    struct PlayerDisconnected {
        PlayerSlotOccupant occupant;
    };
    std::variant<PlayerConnected, PlayerDisconnected> value;
};

// Told of player events and of every frame. (The session runner's listener ignores both.)
class PlayerEventsListener {
public:
    virtual ~PlayerEventsListener() = default;
    virtual void tick(double deltaTime) = 0;
    virtual void handlePlayerEvent(const PlayerEvent& event) = 0;
};

// Turns the seat table's successive sets of occupants into appeared/went-away events.
// Equal occupants count once (all empty seats are one `none`). Main thread only.
class PlayerEventsController : public Tickable {
public:
    explicit PlayerEventsController(std::shared_ptr<PlayerEventsListener> listener)
        : playerEventsListener_(std::move(listener)) {}

    // Reports the difference from the last set: every appearance first, then every
    // departure; the listener sees `players()` already holding the new set.
    void update(const std::unordered_set<PlayerSlotOccupant>& occupants);
    void tick(double deltaTime) override { playerEventsListener_->tick(deltaTime); }

    const std::unordered_set<PlayerSlotOccupant>& players() const { return players_; }

private:
    std::shared_ptr<PlayerEventsListener> playerEventsListener_;
    std::unordered_set<PlayerSlotOccupant> players_;
};

} // namespace platform
