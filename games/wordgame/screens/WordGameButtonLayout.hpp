#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace wordgame {

struct WordGame;

// The in-game bar: statistics, the daily leaderboard and the hint, after the options button.
struct WordGameButtonLayout {
    using Game = WordGame;
    enum class CustomButtonType {};

    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<WordGame>> controller,
            std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies);
};

} // namespace wordgame
