#pragma once

#include "games/seabattle/session/SeaBattleBotVisuals.hpp"
#include "games/seabattle/session/states/SeaBattleStateServices.hpp"

#include "host/scene/FrameDue.hpp"
#include "platform/foundation/QFString.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace seabattle {

// What the hint box tells the local player: the message, and whether it stands under the
// "your turn" header.
struct SeaBattleHint {
    platform::QFString message;
    bool withHeader = false;
};

// How a state is entered: by the switch from the state before it (its replicated data fresh),
// or from a snapshot (a joiner, a resumed save, a restart), whose data it takes as it is.
enum class SeaBattleStateEntry { switched, restored };

// One state of a match. The game instance keeps one runner per state for the whole match and
// ticks the current one; a runner's `update` answers the state that runs from then on, and the
// game instance performs the switch: `exit` on the old runner, `resetNetworkedData` and then
// `enter` on the new one. The running state's replicated data is the match's own (the
// snapshot's), reached through the data holder. Main loop only.
class SeaBattleGameStateRunner {
public:
    virtual ~SeaBattleGameStateRunner() = default;

    virtual SeaBattleGameState state() const = 0;
    // The mode every avatar shows while this state runs.
    SeaBattleBotVisuals::Mode botVisualsMode() const { return SeaBattleBotVisuals::modeOf(state()); }

    // The match's state becomes this one, with the data of a fresh entry.
    virtual void resetNetworkedData() = 0;
    virtual void enter(SeaBattleStateEntry entry) { (void)entry; }
    virtual void exit() {}
    // Advances the state by one frame; answers the state that runs from now on.
    virtual SeaBattleGameState update(double deltaTime) {
        (void)deltaTime;
        return state();
    }
    // When `update` is next needed though nothing arrives (see host::FrameDue): a state that
    // only waits for executed updates never is; one that counts time, when its time is up.
    virtual host::FrameDue secondsUntilDue() const { return host::notDue; }
    // The seating changed: whatever depends on which seats are this device's follows.
    virtual void playerSlotsChanged() {}
    // Makes the seat's move without a touch (placing: its fleet; fighting: a shot).
    virtual void actAutomatically(std::int64_t seat) { (void)seat; }

    // Whether the seat's bot has a move to make in this state now.
    virtual bool botHasAMove(std::int64_t seat) const {
        (void)seat;
        return false;
    }
    // Shows the local player what this state asks of them in the hint box, or hides it.
    virtual void refreshHint();

protected:
    explicit SeaBattleGameStateRunner(std::shared_ptr<SeaBattleStateServices> services)
        : services_(std::move(services)) {}

    // The hint for the local player now, or nothing.
    virtual std::optional<SeaBattleHint> hint() const { return std::nullopt; }

    SeaBattleGameDataHolder& data() const { return *services_->data; }
    SeaBattleTable& table() const { return *services_->table; }

    std::shared_ptr<SeaBattleStateServices> services_;
};

} // namespace seabattle
