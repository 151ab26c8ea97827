#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace checkers {

struct Checkers;

// Checkers' buttons in the in-game bar: the statistics button before the options button.
// Nothing switches it off.
struct CheckersButtonLayout {
    using Game = Checkers;
    enum class CustomButtonType { stats };

    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<Checkers>> controller,
            std::shared_ptr<platform::InGameUIDependencies<Checkers>> dependencies);
};

} // namespace checkers
