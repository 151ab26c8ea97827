#pragma once

#include "games/backgammon/screens/BackgammonScreens.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/session/BackgammonTable.hpp"

#include "platform/contract/PlayerSlots.hpp"
#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/OverlayPageStack.hpp"

#include <memory>

namespace backgammon {

// The instance's pages as the player sees them: the hints and the round results go to the
// hint box on the table; the doubling dialogs, the win screen and the statistics are pages of
// the match's one page stack, which the in-game overlay draws as `BackgammonInGameUI`.
class BackgammonOverlayPages final : public BackgammonPages, public platform::OverlayPageStack<Backgammon> {
public:
    BackgammonOverlayPages(std::shared_ptr<BackgammonPages> table,
                           std::shared_ptr<platform::InGameUI<Backgammon>> inGameUI,
                           platform::GamePlayerSlots<Backgammon> playerSlots,
                           BackgammonDoublingCubeUse doublingCube);

    void showHint(BackgammonHint hint) override;
    void showRoundEnd(const BackgammonGameState& finishedRound) override;
    void showWin(const BackgammonGameState& finalState) override;
    void showDoubleOffer(BackgammonColor requester, std::function<void()> accept,
                         std::function<void()> forfeit) override;
    void confirmDouble(std::function<void()> confirm) override;
    void showWaitingForDoubleAnswer() override;
    void closeWaitingForDoubleAnswer() override;
    void showStatistics() override;
    // Empties the stack and takes the game's page off the table.
    void close() override;
    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override {
        return table_ ? table_->secondsUntilDue() : host::notDue;
    }

private:
    // Takes the doubling dialogs off the stack, leaving any other page.
    void closeDoublingPanels();

    std::shared_ptr<BackgammonPages> table_;
    // For the confirmation's cancel, which the stack's page may outlive this object with.
    std::weak_ptr<platform::InGameUI<Backgammon>> inGameUI_;
    platform::GamePlayerSlots<Backgammon> playerSlots_;
    BackgammonDoublingCubeUse doublingCube_;
};

} // namespace backgammon
