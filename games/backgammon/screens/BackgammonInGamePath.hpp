#pragma once

#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"
#include "games/backgammon/rules/BackgammonRounds.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"
#include "uicomponents/NavigationModels.hpp"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace backgammon {

// The three dialogs of the doubling cube. The closures belong to whoever opened the page; a
// button runs its closure and then removes the page.
struct BackgammonDoublingPanelPath {
    // This player pressed the cube: offer the double, or not.
    struct confirmDoublingRequest {
        std::function<void()> confirm;
        std::function<void()> cancel;
    };
    // The other side offers a double: take it, or give the round up.
    struct respondToDoublingRequest {
        std::function<void()> accept;
        std::function<void()> forfeit;
    };
    // This player's double waits for the other side's answer; only the opener removes it.
    struct waitForOpposingPlayerResponse {};
    std::variant<confirmDoublingRequest, respondToDoublingRequest, waitForOpposingPlayerResponse> value;
};

// One page of the match's in-game page stack.
struct BackgammonInGamePath {
    struct doublingPanel {
        BackgammonDoublingPanelPath _0;
    };
    // The match is over: every round's score and the occupants in seat order (light, dark).
    struct winScreen {
        BackgammonRounds rounds;
        std::vector<platform::PlayerSlotOccupant> players;
    };
    struct statistics {
        BackgammonDoublingCubeUse doublingCube = BackgammonDoublingCubeUse::disabled;
    };
    std::variant<doublingPanel, winScreen, statistics> value;
};

using BackgammonPageStack = ui::StackNavigation<BackgammonInGamePath>;

} // namespace backgammon
