#pragma once

#include "games/checkers/rules/CheckersGameState.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace checkers {

struct Checkers;

// One page of the match's in-game page stack.
struct CheckersInGamePage {
    // The match is over: the winning seats (none after a draw), both seats in seat order and
    // the match's figures.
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

// The in-game page host the in-game overlay draws over the table: the top page of the match's
// page stack, or nothing. A page that leaves the screen sends `dismissMenu` when no page is
// left under it.
struct CheckersIngameUI {
    using Game = Checkers;
    using Path = CheckersInGamePage;

    std::shared_ptr<CheckersPageStack> navigation;

    host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<Checkers>> dependencies) const;
};

// The statistics button of the in-game bar: sends the `showStatistics` game event.
host::ui::View CheckersStatsButton(std::shared_ptr<platform::InGameUIDependencies<Checkers>> dependencies);

// Checkers' picture where the game's icon belongs: a red man on a white one.
host::ui::View CheckersIcon(double size = 50);

} // namespace checkers
