#pragma once

#include "games/backgammon/rules/BackgammonGameConfigurationUpdate.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/foundation/QFString.hpp"

#include <functional>
#include <vector>

namespace backgammon {

struct Backgammon;

// A match length as the dropdown names it: "1 point", "5 points".
platform::QFString matchScoreLabel(BackgammonMatchScore score);

// The match settings shown before a match: the length of the match (a dropdown of 1 to 15
// points) and the doubling cube (off, on). Each choice sends one update; the view keeps showing
// the configuration it was built with until the host builds it again.
struct BackgammonShortConfigUI {
    using Game = Backgammon;
    static host::ui::View
    body(const BackgammonGameConfiguration& config,
         std::function<void(const BackgammonGameConfigurationUpdate&)> update,
         const std::vector<platform::PlayerSlotState<Backgammon>>& seats,
         std::function<void(std::vector<platform::PlayerSlotState<Backgammon>>)> setSeats);
};

// Backgammon has nothing more to configure: no full configuration screen.
struct BackgammonConfigUI {
    using Game = Backgammon;
};

} // namespace backgammon
