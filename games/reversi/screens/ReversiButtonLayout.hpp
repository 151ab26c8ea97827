#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace reversi {

struct Reversi;

// Reversi's buttons in the in-game bar: the statistics button before the options button. It has
// no buttons of its own kind that could be enabled or disabled.
struct ReversiButtonLayout {
    using Game = Reversi;
    enum class CustomButtonType {};

    // The statistics button; each press asks the game to show its statistics page.
    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<Reversi>> controller,
            std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies);
};

} // namespace reversi
