#pragma once

#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/session/BackgammonTable.hpp"
#include "games/backgammon/session/substates/BackgammonVisualSubstateType.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/network/PickupSynchronizer.hpp"

#include <functional>
#include <memory>

namespace backgammon {

// One phase of the table's presentation. The visual state calls `exit` on the phase it leaves,
// then `enter` on the new one once it is current (so `enter` may ask for the next phase at
// once), and every frame `update` with its clock and `tick` with the frame's time.
class BackgammonVisualSubstate {
public:
    virtual ~BackgammonVisualSubstate() = default;
    virtual void exit() {}
    virtual const BackgammonGameState& gameState() const = 0;
    virtual const BackgammonVisualSubstateType& type() const = 0;
    virtual void enter() = 0;
    virtual void update(double /*time*/) {}
    virtual void tick(double /*deltaTime*/) {}
};

// Through this a phase asks for the next one. The arguments are taken by value: the phase that
// asks is gone when the call returns.
class BackgammonSubstateTransitioner {
public:
    virtual ~BackgammonSubstateTransitioner() = default;
    virtual void transition(BackgammonVisualSubstateType to, BackgammonGameState state) = 0;
};

// What the phases share: the table and the pages they show on, the bar's buttons, the one
// animator on which every phase queues its work (groups play in the order queued, whoever
// queued them), and what only the game instance knows. Every member may be empty.
struct BackgammonVisualParts : std::enable_shared_from_this<BackgammonVisualParts> {
    std::shared_ptr<BackgammonTable> table;
    std::shared_ptr<BackgammonPages> pages;
    std::shared_ptr<platform::GameButtonController<Backgammon>> buttons;
    // Carries the drags of the player on turn between the devices; none on a single device.
    std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer;
    platform::MetaAnimator animator;
    // Whether the colour's seat is played on this device (a bot's or a remote player's is not).
    std::function<bool(BackgammonColor)> isLocal;
    // This device's answer to the double `requester` offered.
    std::function<void(BackgammonColor requester, bool accept)> answerDouble;
    // Told how the match ended for this device's player, once its last landing has played.
    std::function<void(platform::Analytics::Result)> trackMatchEnd;
    // The save service's end of the match: the end screen is about to show.
    std::function<void()> matchEnded;
    // Lights afresh what this device's player may move and where (the game instance knows what
    // is chosen and held); shown only when it changed. Called every frame by a started listener
    // of a move phase.
    std::function<void()> refreshHighlights;
    // Sets the turn flag of the colour's seat (light 0, dark 1); the seat table tells its turn
    // listeners only of a change.
    std::function<void(BackgammonColor, platform::TurnState)> setTurn;

    bool local(BackgammonColor color) const { return isLocal && isLocal(color); }
    // The colour's seat has the turn and the other seat not.
    void giveTurn(BackgammonColor color) const;
    void endTurn(BackgammonColor color) const;
    // Queues one call behind everything queued before; it runs only while the parts live.
    void enqueueCall(std::function<void(BackgammonVisualParts&)> call);
    void setButton(BackgammonCustomButton button, bool enabled) const;
    // The table, if any, shows the state's scores with neither the turn's nor the bar's indicator.
    void showScoresOnly(const BackgammonGameState& state) const;
};

} // namespace backgammon
