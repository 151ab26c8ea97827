#pragma once

#include "games/chess/screens/ChessInGameUI.hpp"

#include "platform/ingame/GameButtonController.hpp"

#include <memory>
#include <vector>

namespace chess {

struct Chess;

// Chess's buttons in the in-game bar: the statistics button before the options button.
struct ChessButtonLayout {
    using Game = Chess;
    enum class CustomButtonType { stats };

    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<Chess>> controller,
            std::shared_ptr<platform::InGameUIDependencies<Chess>> dependencies);
};

} // namespace chess
