#pragma once

#include "games/seabattle/screens/SeaBattleInGameUI.hpp"

#include <functional>

namespace seabattle {

// What the win page is built from; the page host fills it from the `winscreen` page.
struct SeaBattleWinScreenContent {
    // Occupants in seat order (seat 0 is White).
    std::vector<platform::PlayerSlotOccupant> players;
    SeaBattleGameStatistics statistics;
    std::function<void()> didPressRestart;
    std::function<void()> didPressQuit;
};

// The end of a match over the table: the winner with their picture and colour, both seats'
// missiles fired and hits with the winner's column lit, restart and back to home, over the win
// badge. The shared win jingle plays each time it appears; a jingle that cannot be played is
// logged and the page shows silently. Figures that name no winner (a restored or odd match)
// get the neutral header and no lit column.
host::ui::View SeaBattleWinScreen(SeaBattleWinScreenContent content);

} // namespace seabattle
