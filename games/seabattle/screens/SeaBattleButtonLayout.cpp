/*
 * Supplies the sea battle's one button for the in-game bar, which sends the showStatistics event
 * through the game's dependencies when used.
 */
#include "games/seabattle/screens/SeaBattleButtonLayout.hpp"

#include "games/seabattle/session/SeaBattle.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

namespace seabattle {

using namespace host::ui;

// The controller stays unnamed because the button needs only the dependencies.
std::vector<View>
SeaBattleButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<SeaBattle>>,
                               std::shared_ptr<platform::InGameUIDependencies<SeaBattle>> dependencies) {
    return {ui::statisticsBarButton(ui::sendingGameEvent(dependencies, SeaBattleInGameEvent::showStatistics),
                                    "seabattle.stats")
                .frame(unboundedFrame())};
}

} // namespace seabattle
