/*
 * Builds the one button hearts adds to the in-game bar, tied to the stats event.
 */
#include "games/hearts/screens/HeartsButtonLayout.hpp"

#include "games/hearts/session/Hearts.hpp"

#include "uicomponents/menus/InGameBarButton.hpp"

namespace hearts {

std::vector<host::ui::View>
HeartsButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Hearts>> controller,
                            std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies) {
    // The null check comes first: without a controller the button counts as enabled and isDisabled
    // is not called.
    const bool disabled = controller && controller->isDisabled(CustomButtonType::stats);
    return {ui::statisticsBarButton(ui::sendingGameEvent(dependencies, HeartsInGameEvent::stats),
                                    "hearts.stats", disabled)};
}

} // namespace hearts
