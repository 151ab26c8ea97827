#include "games/reversi/game/ReversiOverlayPages.hpp"

namespace reversi {

void ReversiOverlayPages::showPass(std::function<void()> pass) {
    push({ReversiInGamePage::pass{std::move(pass)}});
}

void ReversiOverlayPages::showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                                  const ReversiGameStatistics& stats) {
    push({ReversiInGamePage::win{players, stats}});
}

void ReversiOverlayPages::showStatistics() { push({ReversiInGamePage::statistics{}}); }

void ReversiOverlayPages::close() {
    const bool hadPages = stack->current().has_value();
    stack->setStack({});
    auto ui = inGameUI_.lock();
    if (hadPages && ui && ui->showing().template is<platform::InGameUI<Reversi>::Showing::inGameUi>())
        ui->dismiss();
}

void ReversiOverlayPages::push(ReversiInGamePage page) {
    stack->push(std::move(page));
    if (auto ui = inGameUI_.lock())
        ui->showInGameUi(ReversiInGameUI{stack});
}

} // namespace reversi
