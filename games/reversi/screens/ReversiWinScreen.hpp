#pragma once

#include "games/reversi/rules/ReversiGameStatistics.hpp"

#include "host/graphics/Rgba.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/View.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"

#include <functional>
#include <vector>

namespace reversi {

// What the win page is built from; the page host fills it from the `win` page.
struct ReversiWinScreenContent {
    // Occupants in seat order: black, then white.
    std::vector<platform::PlayerSlotOccupant> players;
    ReversiGameStatistics stats;
    // The name of the score row ("Reversi.WinScreen.Score").
    platform::QFString scoreString = loc::QFString::Reversi::WinScreen::Score();
    std::function<void()> didPressRestart;
    std::function<void()> didPressQuit;
};

// The end of a match over the table: the result header, the two seats' disc counts with the
// winner's column lit, restart and back to home, over the win badge. The shared win jingle
// plays each time it appears.
host::ui::View ReversiWinScreen(ReversiWinScreenContent content);

} // namespace reversi
