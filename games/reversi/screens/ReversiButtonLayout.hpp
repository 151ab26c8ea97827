#pragma once

#include "games/reversi/session/ReversiInGameEvent.hpp"

#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

#include "host/ui/View.hpp"

#include <memory>
#include <type_traits>
#include <vector>

namespace reversi {

struct Reversi;

// Reversi's buttons in the in-game bar: the statistics button after the options button. It has
// no buttons of its own that a match switches, so nothing of it is ever drawn disabled.
struct ReversiButtonLayout {
    using Game = Reversi;
    enum class CustomButtonType {};

    static constexpr const char* buttonIdentifier = "reversi.statisticsButton";

    // A template so that it is made where the game type is whole.
    template <typename G = Game>
    static std::vector<host::ui::View> buttons(std::shared_ptr<platform::GameButtonController<std::type_identity_t<G>>>,
                                               std::shared_ptr<platform::InGameUIDependencies<G>> dependencies) {
        return {ui::statisticsBarButton(ui::sendingGameEvent(dependencies, ReversiInGameEvent::showStatistics),
                                        buttonIdentifier, false)};
    }
};

} // namespace reversi
