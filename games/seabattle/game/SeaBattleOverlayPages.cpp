#include "games/seabattle/game/SeaBattleOverlayPages.hpp"

#include "games/seabattle/game/SeaBattleGameType.hpp"

namespace seabattle {

void SeaBattleOverlayPages::showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                                    const SeaBattleGameStatistics& statistics) {
    push({SeaBattleInGamePage::winscreen{players, statistics}});
}

void SeaBattleOverlayPages::showStatistics() { push({SeaBattleInGamePage::statistics{}}); }

void SeaBattleOverlayPages::close() {
    const bool hadPages = stack->current().has_value();
    stack->setStack({});
    auto ui = inGameUI_.lock();
    if (hadPages && ui && ui->showing().template is<platform::InGameUI<SeaBattle>::Showing::inGameUi>())
        ui->dismiss();
}

void SeaBattleOverlayPages::push(SeaBattleInGamePage page) {
    stack->push(std::move(page));
    if (auto ui = inGameUI_.lock())
        ui->showInGameUi(SeaBattleInGameUI{stack});
}

} // namespace seabattle
