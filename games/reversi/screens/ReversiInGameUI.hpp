#pragma once

#include "games/reversi/rules/ReversiGameStatistics.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/menus/InGamePageHost.hpp"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace reversi {

struct Reversi;

// One page of the game instance's in-game page stack.
struct ReversiInGamePage {
    // The local player has no move; `passTurnCall` passes its turn.
    struct pass {
        std::function<void()> passTurnCall;
    };
    // The match is over. Occupants in seat order: black, then white.
    struct win {
        std::vector<platform::PlayerSlotOccupant> players;
        ReversiGameStatistics stats;
    };
    struct statistics {};
    std::variant<pass, win, statistics> value;
};

using ReversiPageStack = ui::StackNavigation<ReversiInGamePage>;

// Reversi's page host on the in-game overlay: the pass page, the win page and the statistics
// page.
struct ReversiInGameUI : ui::InGamePageHost<Reversi, ReversiInGamePage> {
    host::ui::View body(std::shared_ptr<Dependencies> dependencies) const;
};

// The pass page: a bottom panel that says the player has no move and whose one button passes
// the turn and then pops the page.
host::ui::View ReversiPassUI(std::function<void()> passTurn, std::shared_ptr<ReversiPageStack> navigation);

// Reversi's icon from its bundle, where a panel's title picture belongs.
host::ui::View ReversiIcon();

} // namespace reversi
