#pragma once

#include "games/reversi/rules/ReversiGameStatistics.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"

#include <functional>
#include <vector>

namespace reversi {

// The in-game pages the game instance opens over the table: each call pushes its page on
// the instance's page stack and shows the in-game overlay.
class ReversiPages {
public:
    virtual ~ReversiPages() = default;
    // The local player has no move: the page's button calls `pass`.
    virtual void showPass(std::function<void()> pass) = 0;
    // The match is over. Occupants in seat order: black, then white.
    virtual void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                         const ReversiGameStatistics& stats) = 0;
    virtual void showStatistics() = 0;
    // Closes whatever page is showing.
    virtual void close() = 0;
};

} // namespace reversi
