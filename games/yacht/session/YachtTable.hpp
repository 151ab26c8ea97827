#pragma once

#include "games/yacht/rules/DiceActionType.hpp"
#include "games/yacht/rules/YachtEngine.hpp"
#include "games/yacht/rules/YachtMessages.hpp"
#include "host/json/UUID.hpp"
#include "host/scene/FrameDue.hpp"

#include <string>
#include <vector>

namespace yacht {

// What the game instance and the network receiver need of the yacht table: its frame, its
// engine, match identifier, seats, snapshot and dice handler. The match's controller YachtGame
// implements it (drawing through the 3D table); tests use a recording one.
class YachtTable {
public:
    virtual ~YachtTable() = default;

    // The instance's hooks.
    virtual void tick(double deltaTime) = 0;
    // Due while anything on the table moves.
    virtual host::FrameDue secondsUntilDue() const = 0;
    virtual void tearDown() = 0;
    // The throw button and the keyboard: throws the free dice from where they lie; false when
    // the local player may not throw now.
    virtual bool throwDice() = 0;
    // Plays the turn of the seat on turn for it (a player who cannot choose): the dice are put
    // down as they lie and a random open category is crossed out with 0. Another seat: nothing.
    virtual void autoPlayTurn(std::int64_t seat) = 0;

    virtual YachtEngine& engine() = 0;
    virtual const host::UUID& matchID() const = 0;
    virtual void setMatchID(const host::UUID& id) = 0;
    virtual std::int64_t configuredSeatCount() const = 0;
    // The match as a snapshot of the engine's real state and the dice handler.
    virtual YachtGameStateData gameStateData() const = 0;
    virtual void applyGameState(const YachtGameStateData& data) = 0;
    virtual void startNewGame(const host::UUID& id) = 0;
    virtual void refreshScoresheetSeats() = 0;

    virtual bool isAiSlot(std::int64_t seat) const = 0;
    virtual bool isLocalPlayerSlot(std::int64_t seat) const = 0;
    virtual void executeBotTurn(std::int64_t seat, const YachtCreateSessionMessageData& data) = 0;

    // The dice handler.
    virtual DicePhase currentDicePhase() const = 0;
    virtual void setDicePhase(DicePhase phase, bool announce) = 0;
    // Sets the phase without any of its side effects.
    virtual void setDicePhaseDirectly(DicePhase phase) = 0;
    virtual void queueDiceAction(DiceActionType action) = 0;
    // Queues lockDice (0.1 s) of every table die unlocked at its real result, and stores them.
    virtual void unlockAllDice() = 0;
    // Queues the throw (for a bot after a shake), its alignment, sets the phase idle and stores
    // the thrown dice unlocked at their results in the real state.
    virtual void throwDice(const std::string& identity,
                           const std::vector<DiceGameStateData::DiceThrowData>& dice, bool asBot,
                           TablePosition position) = 0;
    virtual void releaseLocalDice() = 0;
    virtual void dropDicePickupSessions() = 0;
};

} // namespace yacht
