#pragma once

#include "games/checkers/screens/CheckersScreens.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersTable.hpp"

#include "platform/ingame/OverlayGamePages.hpp"

#include <memory>

namespace checkers {

// The controller's pages as the in-game overlay shows them: each call pushes its page on the
// match's page stack and has the overlay draw `CheckersIngameUI` on that stack.
class CheckersOverlayPages final
    : public platform::OverlayGamePages<Checkers, CheckersPages, CheckersInGamePage::statisticsScreen> {
public:
    using OverlayGamePages::OverlayGamePages;

    void showWin(const CheckersMatchEnd& end) override;
};

} // namespace checkers
