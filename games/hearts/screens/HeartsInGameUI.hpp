#pragma once

#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"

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

// The page host the in-game overlay draws over the table: the top page of the controller's page
// stack, or nothing. A page that leaves the screen while the stack has become empty sends
// `dismissMenu`, so closing the last page also closes the overlay's sheet; a page covered by a
// newer one, or popped to one beneath, sends nothing.
struct HeartsInGameUI {
    using Game = Hearts;
    using Path = HeartsInGamePage;

    std::shared_ptr<HeartsPageStack> navigation;

    host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies) const;
};

// Hearts' picture where the game's icon belongs: a red heart on a card.
host::ui::View HeartsIcon();

} // namespace hearts
