#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace seabattle {

struct SeaBattle;

// The in-game bar: the statistics button, after the options button that every game shows first.
// The game has no buttons of its own kind that could be enabled or disabled.
struct SeaBattleButtonLayout {
    using Game = SeaBattle;
    enum class CustomButtonType {};

    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<SeaBattle>> controller,
            std::shared_ptr<platform::InGameUIDependencies<SeaBattle>> dependencies);
};

} // namespace seabattle
