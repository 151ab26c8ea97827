/*
 * Supplies reversi's in-game bar with a single statistics button, whose press sends the
 * showStatistics event through the given dependencies; the button controller is left unnamed
 * because no button here reads it.
 */
#include "games/reversi/screens/ReversiButtonLayout.hpp"

#include "games/reversi/session/Reversi.hpp"

#include "uicomponents/menus/InGameBarButton.hpp"

namespace reversi {

std::vector<host::ui::View>
ReversiButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Reversi>>,
                             std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies) {
    return {ui::statisticsBarButton(ui::sendingGameEvent(dependencies, ReversiInGameEvent::showStatistics),
                                    "reversi.statisticsButton")};
}

} // namespace reversi
