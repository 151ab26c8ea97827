#pragma once

#include "games/seabattle/screens/SeaBattleInGameUI.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattlePages.hpp"

#include "platform/ingame/InGameUI.hpp"

#include <memory>

namespace seabattle {

// The instance's pages as the in-game overlay shows them: each call pushes its page on the
// game's page stack and has the overlay draw `SeaBattleInGameUI` on that stack.
class SeaBattleOverlayPages final : public SeaBattlePages {
public:
    explicit SeaBattleOverlayPages(std::shared_ptr<platform::InGameUI<SeaBattle>> inGameUI)
        : inGameUI_(std::move(inGameUI)) {}

    void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                 const SeaBattleGameStatistics& statistics) override;
    void showStatistics() override;
    // Empties the stack and takes the game's page off the table.
    void close() override;

    const std::shared_ptr<SeaBattlePageStack> stack = std::make_shared<SeaBattlePageStack>();

private:
    void push(SeaBattleInGamePage page);

    std::weak_ptr<platform::InGameUI<SeaBattle>> inGameUI_;
};

} // namespace seabattle
