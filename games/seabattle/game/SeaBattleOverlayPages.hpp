#pragma once

#include "games/seabattle/screens/SeaBattleInGameUI.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattlePages.hpp"

#include "platform/ingame/OverlayGamePages.hpp"

#include <memory>

namespace seabattle {

// The instance's pages as the in-game overlay shows them: each call pushes its page on the
// game's page stack and has the overlay draw `SeaBattleInGameUI` on that stack.
class SeaBattleOverlayPages final
    : public platform::OverlayGamePages<SeaBattle, SeaBattlePages, SeaBattleInGamePage::statistics> {
public:
    using OverlayGamePages::OverlayGamePages;

    void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                 const SeaBattleGameStatistics& statistics) override;
};

} // namespace seabattle
