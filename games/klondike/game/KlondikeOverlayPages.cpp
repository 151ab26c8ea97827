/*
 * Builds the page for each call from its arguments or the stored configuration and pushes it on
 * the inherited stack.
 */
#include "games/klondike/game/KlondikeOverlayPages.hpp"

#include "games/klondike/screens/KlondikeWinScreen.hpp"

namespace klondike {

void KlondikeOverlayPages::showWin(const KlondikeStatistics& statistics, std::optional<std::int64_t> points) {
    // Absent points reach the win screen as 0, the same as a score of zero.
    push({KlondikeInGamePage::winscreen{winScreenData(statistics, points.value_or(0))}});
}

void KlondikeOverlayPages::showStatistics() {
    const bool daily = configuration_.initialDifficulty.dayNumber() != nullptr;
    push({KlondikeInGamePage::statistics{daily ? KlondikeStatisticsPath::daily
                                               : KlondikeStatisticsPath::custom}});
}

void KlondikeOverlayPages::close() {
    closePages();
}

} // namespace klondike
