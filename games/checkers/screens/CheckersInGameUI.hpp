#pragma once

#include "games/checkers/rules/CheckersEndingReason.hpp"

#include "games/checkers/rules/CheckersGameState.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/menus/InGamePageHost.hpp"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace checkers {

struct Checkers;

// One page of the match's in-game page stack.
struct CheckersInGamePage {
    // The match is over: the winning seats (none after a draw), both seats in seat order and the
    // match's figures.
    struct winscreen {
        std::vector<platform::PlayerSlotOccupant> winnerPlayers;
        std::vector<platform::PlayerSlotOccupant> players;
        std::vector<CheckersStatistic> statistics;
    };
    // The lifetime statistics; the page pops itself.
    struct statisticsScreen {};
    std::variant<winscreen, statisticsScreen> value;
};

using CheckersPageStack = ui::StackNavigation<CheckersInGamePage>;

// Checkers' page host on the in-game overlay: the win page and the statistics page.
struct CheckersIngameUI : ui::InGamePageHost<Checkers, CheckersInGamePage> {
    host::ui::View body(std::shared_ptr<Dependencies> dependencies) const;
};

// Checkers' picture where the game's icon belongs: a red man on a white one.
host::ui::View CheckersIcon(double size = 50);

} // namespace checkers
