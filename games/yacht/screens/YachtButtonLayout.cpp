/*
 * Builds yacht's single in-game bar button, whose action is made from the statistics event and the
 * dependencies.
 */
#include "games/yacht/screens/YachtButtonLayout.hpp"

#include "games/yacht/session/Yacht.hpp"

#include "uicomponents/menus/InGameBarButton.hpp"

namespace yacht {

std::vector<host::ui::View>
YachtButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Yacht>> controller,
                           std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies) {
    // A null controller short-circuits to false, so the button then stays enabled instead of a
    // null pointer being followed.
    const bool disabled = controller && controller->isDisabled(CustomButtonType::statistics);
    return {ui::statisticsBarButton(ui::sendingGameEvent(dependencies, YachtInGameEvent::showStatistics),
                                    "yacht.stats", disabled)};
}

} // namespace yacht
