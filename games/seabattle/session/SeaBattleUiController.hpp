#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"
#include "games/seabattle/session/SeaBattlePages.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"

#include <memory>
#include <vector>

namespace seabattle {

// Brings up the win page over the table, once: who sat where and the match's figures are set
// first, then `showWinScreen`. The page stays until the match goes back to a state before its
// end (a restart), which hides it. Main loop only.
class SeaBattleUiController {
public:
    explicit SeaBattleUiController(std::shared_ptr<SeaBattlePages> pages) : pages_(std::move(pages)) {}

    // Occupants in seat order.
    std::vector<platform::PlayerSlotOccupant> players;
    SeaBattleGameStatistics stats;

    void showWinScreen() {
        if (showingWinScreen_)
            return;
        pages_->showWin(players, stats);
        showingWinScreen_ = true;
    }
    // Closes whatever page shows (the win page or the statistics).
    void closePages() {
        pages_->close();
        showingWinScreen_ = false;
    }
    bool isShowingWinScreen() const { return showingWinScreen_; }

private:
    std::shared_ptr<SeaBattlePages> pages_;
    bool showingWinScreen_ = false;
};

} // namespace seabattle
