#pragma once

#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/menus/InGamePageHost.hpp"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace hearts {

struct Hearts;

// One page of hearts' in-game page stack.
struct HeartsInGamePage {
    // The match is over: the rounds' points, the winning seats and every seat's occupant, in
    // seat order.
    struct winScreen {
        ScoreLedgerRoundup scoreLedgerRoundup;
        std::vector<std::int64_t> winnerSlots;
        std::vector<platform::PlayerSlotOccupant> players;
    };
    struct stats {};
    std::variant<winScreen, stats> value;
};

using HeartsPageStack = ui::StackNavigation<HeartsInGamePage>;

// Hearts' page host on the in-game overlay: the win page and the statistics page.
struct HeartsInGameUI : ui::InGamePageHost<Hearts, HeartsInGamePage> {
    host::ui::View body(std::shared_ptr<Dependencies> dependencies) const;
};

// Hearts' icon where the game's icon belongs (its bundle's "Icon"; a red heart on a card without it).
host::ui::View HeartsIcon();

} // namespace hearts
