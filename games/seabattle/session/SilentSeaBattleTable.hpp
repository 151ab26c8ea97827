/*
 * Stands in for a drawn table by turning the requests it receives into public fields: counters add
 * up, vectors keep the order of calls, and flags hold the latest value. Nothing is drawn, timed or
 * queued, so a match running over it is held up by no animation of the table. No method here calls
 * the listener; it is kept for whoever drives the table to reach.
 */
#pragma once

#include "games/seabattle/session/SeaBattleTable.hpp"

#include <string>
#include <vector>

namespace seabattle {

// A table that shows nothing and records what it was asked, for headless matches and tests.
// A missile lands at once.
class SilentSeaBattleTable final : public SeaBattleTable {
public:
    void setListener(std::weak_ptr<SeaBattleTableListener> listener) override {
        this->listener = std::move(listener);
    }
    void setSeats(std::int64_t near, std::int64_t far) override {
        nearSeat = near;
        farSeat = far;
    }
    void frameCamera(SeaBattleGameState state) override { framings.push_back(state); }
    void setSpectating(bool watching) override { spectating = watching; }
    void showIntro(double, double) override { ++introsShown; }
    void showMatch(const SeaBattleGameSerialized&) override { ++matchesShown; }
    // A refused drop counts in both counters: three moves of which one is refused leave
    // `shipMoves` at 3 and `refusedDrops` at 1. Ship, seat and pose are not kept.
    void moveShip(std::int64_t, SeaBattleShipType, std::optional<SeaBattlePose>, bool refused) override {
        ++shipMoves;
        if (refused)
            ++refusedDrops;
    }
    void setPlacementControls(bool visible, bool canConfirm, bool canShuffle) override {
        controlsVisible = visible;
        confirmEnabled = canConfirm;
        shuffleEnabled = canShuffle;
    }
    void setAttackEnabled(bool enabled) override { attackEnabled = enabled; }
    void showAttackPressed(const GridPosition& cell) override { pressedCells.push_back(cell); }
    void lowerFleets(double) override { ++fleetsLowered; }
    void setAttackingSeat(std::optional<std::int64_t> seat) override { openSilo = seat; }
    // The animator is left untouched, so a landing that the caller queues after this call has no
    // flight of this table's ahead of it.
    void launchMissile(std::int64_t, std::int64_t, const GridPosition&, SeaBattleShotOutcome outcome,
                       const SeaBattleGameSerialized&, platform::MetaAnimator&) override {
        outcomes.push_back(outcome);
    }
    void setOccupants(const platform::PlayerSlotOccupant&, const platform::PlayerSlotOccupant&) override {}
    void setHintMessage(const platform::QFString& message, bool withHeader) override {
        hint = message.description();
        hintHasHeader = withHeader;
    }
    void showHint() override { hintShown = true; }
    void hideHint() override { hintShown = false; }
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void tearDown() override { tornDown = true; }

    // Held weakly: the table does not keep its listener alive, so lock it and check the result
    // before use.
    std::weak_ptr<SeaBattleTableListener> listener;
    std::int64_t nearSeat = 0, farSeat = 1;
    int introsShown = 0, matchesShown = 0, shipMoves = 0, refusedDrops = 0, fleetsLowered = 0;
    // Empty until a seat is set, and again when the silos are asked closed with no seat.
    std::optional<std::int64_t> openSilo;
    bool controlsVisible = false, confirmEnabled = false, shuffleEnabled = false, attackEnabled = false;
    std::vector<SeaBattleShotOutcome> outcomes;
    std::vector<SeaBattleGameState> framings;
    // The cells whose keys were shown pressed without a touch.
    std::vector<GridPosition> pressedCells;
    std::string hint;
    bool hintHasHeader = false;
    // `hintShown` follows `showHint` and `hideHint` alone; setting a message changes the text but
    // not this flag.
    bool hintShown = false, tornDown = false, spectating = false;
};

} // namespace seabattle
