#pragma once

#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHintboxes.hpp"
#include "games/checkers/session/CheckersTable.hpp"
#include "games/checkers/session/CheckersVisualSubstate.hpp"

#include "platform/analytics/AchievementIdentifier.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <vector>

namespace platform {
class AchievementManager;
}

namespace checkers {

// A substate that only holds its kind and its state.
class CheckersHeldSubstate : public CheckersVisualSubstate {
public:
    CheckersHeldSubstate(CheckersVisualSubstateType type, CheckersGameState gameState)
        : type_(std::move(type)), gameState_(std::move(gameState)) {}
    const CheckersGameState& gameState() const override { return gameState_; }
    const CheckersVisualSubstateType& type() const override { return type_; }

private:
    CheckersVisualSubstateType type_;
    CheckersGameState gameState_;
};

// Idle; the first substate of every presentation.
class CheckersDoNothingVisualSubstate final : public CheckersHeldSubstate {
public:
    explicit CheckersDoNothingVisualSubstate(CheckersGameState state)
        : CheckersHeldSubstate({CheckersVisualSubstateType::nothing{}}, std::move(state)) {}
};

// The match has ended; the report and the win screen were queued before it was made.
class CheckersEndGameVisualSubstate final : public CheckersHeldSubstate {
public:
    explicit CheckersEndGameVisualSubstate(CheckersGameState state)
        : CheckersHeldSubstate({CheckersVisualSubstateType::endGame{}}, std::move(state)) {}
};

// A new match opens: both seats lose the turn, the hints clear, the glows fade and every piece
// drops onto its start square one after the other; then the seat to move is shown.
class CheckersAnimateToStartPositionsVisualSubstate final : public CheckersHeldSubstate {
public:
    CheckersAnimateToStartPositionsVisualSubstate(platform::MetaAnimator& animator,
                                                  CheckersSubstateTransitioner& transitioner,
                                                  const platform::GamePlayerSlots<Checkers>& playerSlots,
                                                  CheckersTable& table, const CheckersGameState& state,
                                                  const CheckersHintboxes& hintboxes, double time);
    double startTime() const { return startTime_; }

private:
    double startTime_;
};

// One move: the piece travels, a crowned man hops and turns over, a taken piece flies to its
// boneyard slot; then the mover's capture achievements, the turn hand-over and what follows.
class CheckersExecuteMoveVisualSubstate final : public CheckersHeldSubstate {
public:
    CheckersExecuteMoveVisualSubstate(const std::shared_ptr<platform::AchievementManager>& achievementManager,
                                      platform::MetaAnimator& animator,
                                      CheckersSubstateTransitioner& transitioner,
                                      const platform::GamePlayerSlots<Checkers>& playerSlots,
                                      CheckersTable& table, const CheckersGameState& oldState,
                                      const CheckersGameState& newState, const CheckersMove& move,
                                      const CheckersHintboxes& hintboxes);

    // The achievements a local mover earns with the last move of `newState`, in report order.
    static std::vector<platform::AchievementIdentifier>
    captureAchievements(const CheckersGameState& newState,
                        const platform::GamePlayerSlots<Checkers>& playerSlots);
};

// Every piece slides in 0.1 s to where the state puts it while the glows fade; then `next`.
class CheckersResetBoardVisualSubstate final : public CheckersHeldSubstate {
public:
    CheckersResetBoardVisualSubstate(platform::MetaAnimator& animator,
                                     CheckersSubstateTransitioner& transitioner, CheckersTable& table,
                                     const CheckersGameState& state, const CheckersVisualSubstateType& next);
};

// The win screen shows at once over the table; leaving closes it.
class CheckersShowEndScreenVisualSubstate final : public CheckersHeldSubstate {
public:
    CheckersShowEndScreenVisualSubstate(std::shared_ptr<CheckersPages> pages,
                                        const platform::GamePlayerSlots<Checkers>& playerSlots,
                                        const CheckersGameState& state);
    void exit() override;

    // The finished match as its page shows it: winners by the ending, both seats in seat order.
    static CheckersMatchEnd matchEnd(const CheckersGameState& state,
                                     const platform::GamePlayerSlots<Checkers>& playerSlots);

private:
    std::shared_ptr<CheckersPages> pages_;
};

} // namespace checkers
