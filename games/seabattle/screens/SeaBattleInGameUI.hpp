#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"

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

// The page host the in-game overlay draws over the table: the top page of the game's page
// stack, or nothing. The statistics page, once it has left the screen with no page under it,
// sends `dismissMenu`; the win page's buttons send restart or quit themselves.
struct SeaBattleInGameUI {
    using Game = SeaBattle;
    using Path = SeaBattleInGamePage;

    std::shared_ptr<SeaBattlePageStack> navigation;

    host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<SeaBattle>> dependencies) const;
};

// The sea battle's icon (a hull on the water under a target ring), where the game's icon belongs.
host::ui::View SeaBattleIcon();

} // namespace seabattle
