#pragma once

#include "games/checkers/session/CheckersInGameEvent.hpp"

#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

#include "host/ui/View.hpp"

#include <memory>
#include <vector>

namespace checkers {

struct Checkers;

// Checkers' buttons in the in-game bar: the statistics button, in the menus' look, after the
// options button. The bar has no button the controller switches on or off, so it never asks it.
struct CheckersButtonLayout {
    using Game = Checkers;
    enum class CustomButtonType {};

    static constexpr const char* buttonIdentifier = "checkers.stats";

    template <typename G = Checkers>
    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<G>>,
            std::shared_ptr<platform::InGameUIDependencies<G>> dependencies) {
        return {ui::menuLookStatisticsBarButton(
            ui::sendingGameEvent<G>(dependencies, CheckersInGameEvent::showStatistics), buttonIdentifier)};
    }
};

} // namespace checkers
