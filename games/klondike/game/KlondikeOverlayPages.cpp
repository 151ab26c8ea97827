#include "games/klondike/game/KlondikeOverlayPages.hpp"

#include "games/klondike/screens/KlondikeWinScreen.hpp"

namespace klondike {

void KlondikeOverlayPages::showWin(const KlondikeStatistics& statistics, std::optional<std::int64_t> points) {
    push({KlondikeInGamePage::winscreen{winScreenData(statistics, points.value_or(0))}});
}

void KlondikeOverlayPages::showStatistics() {
    const bool daily = configuration_.initialDifficulty.dayNumber() != nullptr;
    push({KlondikeInGamePage::statistics{daily ? KlondikeStatisticsPath::daily : KlondikeStatisticsPath::custom}});
}

void KlondikeOverlayPages::close() {
    const bool hadPages = stack->current().has_value();
    stack->setStack({});
    auto ui = inGameUI_.lock();
    if (hadPages && ui && ui->showing().template is<platform::InGameUI<Klondike>::Showing::inGameUi>()) {
        ui->dismiss();
    }
}

void KlondikeOverlayPages::push(KlondikeInGamePage page) {
    stack->push(std::move(page));
    if (auto ui = inGameUI_.lock()) {
        ui->showInGameUi(KlondikeInGameUI{stack});
    }
}

} // namespace klondike
