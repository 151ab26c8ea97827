#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"

#include <vector>

namespace seabattle {

// The in-game pages the game instance opens over the table.
class SeaBattlePages {
public:
    virtual ~SeaBattlePages() = default;
    // The match is over. Occupants in seat order.
    virtual void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                         const SeaBattleGameStatistics& statistics) = 0;
    virtual void showStatistics() = 0;
    // Closes whatever page is showing.
    virtual void close() = 0;
};

// Pages that show nothing, for headless matches.
class SilentSeaBattlePages final : public SeaBattlePages {
public:
    void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                 const SeaBattleGameStatistics& s) override {
        ++winsShown;
        lastPlayers = players;
        lastStatistics = s;
    }
    void showStatistics() override {}
    void close() override { ++closes; }
    int winsShown = 0, closes = 0;
    std::vector<platform::PlayerSlotOccupant> lastPlayers;
    SeaBattleGameStatistics lastStatistics;
};

} // namespace seabattle
