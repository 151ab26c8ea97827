/*
 * Puts the win page, filled with the given players and statistics, on the game's page stack
 * through the inherited push.
 */
#include "games/seabattle/game/SeaBattleOverlayPages.hpp"

#include "games/seabattle/game/SeaBattleGameType.hpp"

namespace seabattle {

void SeaBattleOverlayPages::showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                                    const SeaBattleGameStatistics& statistics) {
    push({SeaBattleInGamePage::winscreen{players, statistics}});
}

} // namespace seabattle
