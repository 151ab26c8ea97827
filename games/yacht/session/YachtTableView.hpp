#pragma once

#include "games/yacht/rules/DiceActionType.hpp"
#include "games/yacht/rules/YachtCategory.hpp"
#include "games/yacht/rules/YachtEngine.hpp"

#include "host/scene/FrameDue.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace yacht {

// What the match's controller (YachtGame) knows of the 3D table that shows it: the five dice
// with their queue of timed actions (the actions are the dice's moves, so the queue lives with
// them), the score pad and the camera. games/yacht/visuals/YachtTablePresentation implements it.
class YachtTableView {
public:
    virtual ~YachtTableView() = default;

    // The frame.
    virtual void tick(double deltaTime) = 0;
    virtual host::FrameDue secondsUntilDue() const = 0;
    virtual void tearDown() = 0;

    // The dice and their queue of actions.
    virtual DicePhase currentDicePhase() const = 0;
    virtual void setDicePhase(DicePhase phase, bool announce) = 0;
    virtual void setDicePhaseDirectly(DicePhase phase) = 0;
    virtual void queueDiceAction(DiceActionType action) = 0;
    // Whether an action waits in the queue, and whether one runs or waits.
    virtual bool hasQueuedDiceActions() const = 0;
    virtual bool isBusy() const = 0;
    // Forgets every action and the running flight (a restart).
    virtual void resetActions() = 0;
    virtual void unlockAllDice() = 0;
    virtual void queueThrow(const std::string& identity,
                            const std::vector<DiceGameStateData::DiceThrowData>& dice, bool asBot,
                            TablePosition towards) = 0;
    virtual void restoreDiceState(const std::vector<DiceGameStateData::DiceStateData>& states,
                                  const std::string& phase, bool diceAreAligned,
                                  TablePosition alignTowards) = 0;
    // No action waits, the dice are idle and the local player may act after a throw.
    virtual bool canLocalPlayerScore() const = 0;
    // The throw button and the keyboard: false when the local player may not throw now.
    virtual bool throwFromTable() = 0;
    virtual void releaseDice() = 0;
    virtual void dropPickupSessions() = 0;
    // A seat's place at the table, and the place the dice last lined up towards.
    virtual TablePosition seatPosition(std::int64_t seat) const = 0;
    virtual TablePosition diceAlignmentPosition() const = 0;

    // The score pad: whether it shows the possible scores (from the next redraw on), a redraw,
    // its columns' seats (then a redraw), and whether it is picked up.
    virtual void setShowsPossibleScores(bool show) = 0;
    virtual void refreshPad() = 0;
    virtual void refreshSeatIcons() = 0;
    virtual bool isPadPickedUp() const = 0;
    // Back on the table, after a short pause if asked.
    virtual void putDownPad(bool pauseBeforeReturning) = 0;
    // The camera frames the table.
    virtual void focusTable() = 0;
    // The sound of a notable roll, from the dice.
    virtual void playNotableRoll(YachtCategory category) = 0;
};

} // namespace yacht
