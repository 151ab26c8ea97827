#pragma once

#include "games/reversi/screens/ReversiScreens.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/session/ReversiPages.hpp"

#include "platform/ingame/OverlayGamePages.hpp"

#include <memory>

namespace reversi {

// The instance's pages as the in-game overlay shows them: each call pushes its page on the
// game's page stack and has the overlay draw `ReversiInGameUI` on that stack.
class ReversiOverlayPages final
    : public platform::OverlayGamePages<Reversi, ReversiPages, ReversiInGamePage::statistics> {
public:
    using OverlayGamePages::OverlayGamePages;

    void showPass(std::function<void()> pass) override;
    void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                 const ReversiGameStatistics& stats) override;
};

} // namespace reversi
