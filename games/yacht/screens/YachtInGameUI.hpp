#pragma once

#include "games/yacht/rules/YachtCategory.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/menus/InGamePageHost.hpp"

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

// Yacht's page host on the in-game overlay: the win page and the statistics page.
struct YachtInGameUI : ui::InGamePageHost<Yacht, YachtInGamePage> {
    host::ui::View body(std::shared_ptr<Dependencies> dependencies) const;
};

// Yacht's picture where the game's icon belongs: the icon of yacht's bundle (a die).
host::ui::View YachtIcon();

} // namespace yacht
