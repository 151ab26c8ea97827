#pragma once

#include "games/seabattle/screens/SeaBattleInGameUI.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattlePages.hpp"

#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/OverlayPageStack.hpp"

#include <memory>

namespace seabattle {

// The instance's pages as the in-game overlay shows them: each call pushes its page on the
// game's page stack and has the overlay draw `SeaBattleInGameUI` on that stack.
class SeaBattleOverlayPages final : public SeaBattlePages, public platform::OverlayPageStack<SeaBattle> {
public:
    explicit SeaBattleOverlayPages(std::shared_ptr<platform::InGameUI<SeaBattle>> inGameUI)
        : OverlayPageStack(std::move(inGameUI)) {}

    void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                 const SeaBattleGameStatistics& statistics) override;
    void showStatistics() override;
    // Empties the stack and takes the game's page off the table.
    void close() override;
};

} // namespace seabattle
