#include "games/checkers/game/CheckersOverlayPages.hpp"

namespace checkers {

void CheckersOverlayPages::showWin(const CheckersMatchEnd& end) {
    push({CheckersInGamePage::winscreen{end.winners, end.players, end.statistics}});
}

void CheckersOverlayPages::showStatistics() { push({CheckersInGamePage::statisticsScreen{}}); }

void CheckersOverlayPages::close() {
    const bool hadPages = stack->current().has_value();
    stack->setStack({});
    auto ui = inGameUI_.lock();
    if (hadPages && ui && ui->showing().template is<platform::InGameUI<Checkers>::Showing::inGameUi>())
        ui->dismiss();
}

void CheckersOverlayPages::push(CheckersInGamePage page) {
    stack->push(std::move(page));
    if (auto ui = inGameUI_.lock())
        ui->showInGameUi(CheckersIngameUI{stack});
}

} // namespace checkers
