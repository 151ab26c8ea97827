#include "games/hearts/game/HeartsOverlayPages.hpp"

#include "games/hearts/rules/HeartsWinners.hpp"

namespace hearts {

void HeartsOverlayPages::showWin(const std::vector<platform::PlayerSlotOccupant>& seats,
                                 const ScoreLedgerRoundup& roundup) {
    push({HeartsInGamePage::winScreen{roundup, winningSeats(roundup.totals), seats}});
}

void HeartsOverlayPages::showStatistics() { push({HeartsInGamePage::stats{}}); }

void HeartsOverlayPages::close() {
    const bool hadPages = stack->current().has_value();
    stack->setStack({});
    auto ui = inGameUI_.lock();
    if (hadPages && ui && ui->showing().template is<platform::InGameUI<Hearts>::Showing::inGameUi>())
        ui->dismiss();
}

void HeartsOverlayPages::push(HeartsInGamePage page) {
    stack->push(std::move(page));
    if (auto ui = inGameUI_.lock())
        ui->showInGameUi(HeartsInGameUI{stack});
}

} // namespace hearts
