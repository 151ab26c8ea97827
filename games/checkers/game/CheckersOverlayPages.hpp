#pragma once

#include "games/checkers/screens/CheckersScreens.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersTable.hpp"

#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/OverlayPageStack.hpp"

#include <memory>

namespace checkers {

// The controller's pages as the in-game overlay shows them: each call pushes its page on the
// match's page stack and has the overlay draw `CheckersIngameUI` on that stack.
class CheckersOverlayPages final : public CheckersPages, public platform::OverlayPageStack<Checkers> {
public:
    explicit CheckersOverlayPages(std::shared_ptr<platform::InGameUI<Checkers>> inGameUI)
        : OverlayPageStack(std::move(inGameUI)) {}

    void showWin(const CheckersMatchEnd& end) override;
    void showStatistics() override;
    // Empties the stack (a restarted match finds no stale win page under its statistics) and
    // takes the game's page off the table.
    void close() override;
};

} // namespace checkers
