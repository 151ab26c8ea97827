#pragma once

#include "games/seabattle/session/states/SeaBattleGameStateRunner.hpp"

#include <optional>

namespace seabattle {

// The fight: the attacking seat fires one missile at its target's board; while it flies the
// ceasefire holds, and its landing passes the turn on or, once a fleet is gone, ends the match.
class SeaBattleGameStateFighting final : public SeaBattleGameStateRunner,
                                         public std::enable_shared_from_this<SeaBattleGameStateFighting> {
public:
    explicit SeaBattleGameStateFighting(std::shared_ptr<SeaBattleStateServices> services)
        : SeaBattleGameStateRunner(std::move(services)) {}

    SeaBattleGameState state() const override { return SeaBattleGameState::fighting; }
    // The first turn begins at once: the seat the attacks so far give fires at the next one.
    void resetNetworkedData() override;
    void enter(SeaBattleStateEntry entry) override;
    void exit() override;
    SeaBattleGameState update(double) override { return next_; }
    host::FrameDue secondsUntilDue() const override { return host::dueWhile(next_ != state()); }
    void playerSlotsChanged() override;
    // Fires at a cell the seat may fire at, as its bot would on the easy level.
    void actAutomatically(std::int64_t seat) override;
    bool botHasAMove(std::int64_t seat) const override;

    // An executed attack: the missile flies from the attacker's silo to the cell, and lands.
    void launchMissile(std::int64_t attacker, std::int64_t target, const GridPosition& cell);
    bool isMissileFlying() const { return missileFlying_; }

    // The local player's aim.
    bool mayAttack(const GridPosition& cell) const;
    void attackPressed(const GridPosition& cell);

protected:
    std::optional<SeaBattleHint> hint() const override;

private:
    struct Shot {
        std::int64_t attacker, target;
        SeaBattleShotOutcome outcome;
    };
    void missileLanded();
    void reactToLanding(const Shot& shot);
    void beginAvatarsTurn();
    // Turn flags, the attacked grid and the attacker's silo follow the turn.
    void refreshTurn();

    SeaBattleGameState next_ = SeaBattleGameState::fighting;
    bool missileFlying_ = false;
    // The shot in the air, for the avatars' reactions when it lands.
    std::optional<Shot> shotInFlight_;
    // The local player has asked to fire this turn: further presses wait for the next turn.
    bool attackRequested_ = false;
};

} // namespace seabattle
