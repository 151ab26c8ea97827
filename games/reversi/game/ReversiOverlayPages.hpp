#pragma once

#include "games/reversi/screens/ReversiScreens.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/session/ReversiPages.hpp"

#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/OverlayPageStack.hpp"

#include <memory>

namespace reversi {

// The instance's pages as the in-game overlay shows them: each call pushes its page on the
// game's page stack and has the overlay draw `ReversiInGameUI` on that stack.
class ReversiOverlayPages final : public ReversiPages, public platform::OverlayPageStack<Reversi> {
public:
    explicit ReversiOverlayPages(std::shared_ptr<platform::InGameUI<Reversi>> inGameUI)
        : OverlayPageStack(std::move(inGameUI)) {}

    void showPass(std::function<void()> pass) override;
    void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                 const ReversiGameStatistics& stats) override;
    void showStatistics() override;
    // Empties the stack and takes the game's page off the table.
    void close() override;
};

} // namespace reversi
