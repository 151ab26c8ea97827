#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/menus/InGamePageHost.hpp"

#include <memory>
#include <variant>
#include <vector>

namespace seabattle {

struct SeaBattle;

// One page of the sea battle's in-game page stack.
struct SeaBattleInGamePage {
    // The match is over. Occupants in seat order (seat 0 is White).
    struct winscreen {
        std::vector<platform::PlayerSlotOccupant> players;
        SeaBattleGameStatistics statistics;
    };
    // The local player's record, from the statistics database.
    struct statistics {};
    std::variant<winscreen, statistics> value;
};

using SeaBattlePageStack = ui::StackNavigation<SeaBattleInGamePage>;

// The sea battle's page host on the in-game overlay: the win page and the statistics page. Only
// the statistics page sends `dismissMenu` when it leaves an empty stack; the win page's buttons
// send restart or quit themselves.
struct SeaBattleInGameUI : ui::InGamePageHost<SeaBattle, SeaBattleInGamePage> {
    host::ui::View body(std::shared_ptr<Dependencies> dependencies) const;
};

// The sea battle's icon (a hull on the water under a target ring), where the game's icon belongs.
host::ui::View SeaBattleIcon();

} // namespace seabattle
