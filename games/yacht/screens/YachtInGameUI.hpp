#pragma once

#include "games/yacht/rules/YachtCategory.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <variant>

namespace yacht {

struct Yacht;

// One page of yacht's in-game page stack.
struct YachtInGamePage {
    // The match is over: who holds each seat and each seat's marked points.
    struct winScreen {
        std::map<std::int64_t, platform::PlayerSlotOccupant> players;
        std::map<std::int64_t, YachtScoreSheet> scores;
    };
    struct stats {};
    std::variant<winScreen, stats> value;
};

using YachtPageStack = ui::StackNavigation<YachtInGamePage>;

// The page host the in-game overlay draws over the table: the top page of the game's page
// stack, or nothing. A page that leaves the screen while the stack has become empty sends
// `dismissMenu`; a page covered by a newer one, or popped to one beneath, sends nothing.
struct YachtInGameUI {
    using Game = Yacht;
    using Path = YachtInGamePage;

    std::shared_ptr<YachtPageStack> navigation;

    host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies) const;
};

// Yacht's picture where the game's icon belongs: a die.
host::ui::View YachtIcon();

} // namespace yacht
