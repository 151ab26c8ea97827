/*
 * Builds the in-game bar's three buttons through one local helper, which ties each title and icon
 * to the event its press sends and to an optional flag that can disable it.
 */
#include "games/backgammon/screens/BackgammonButtonLayout.hpp"

#include "games/backgammon/session/Backgammon.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

namespace backgammon {

using namespace host::ui;

std::vector<View>
BackgammonButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Backgammon>> controller,
                                std::shared_ptr<platform::InGameUIDependencies<Backgammon>> dependencies) {
    const auto button = [&](const platform::QFString& title, ui::RoundButtonIcon icon,
                            BackgammonInGameEvent event, std::optional<BackgammonCustomButton> flag,
                            const char* id) {
        // Without a flag or a controller the button stays enabled. The state is read once, while
        // the row is built, so a later change shows only when the buttons are built again.
        const bool disabled = flag && controller && controller->isDisabled(*flag);
        // The unbounded frame lets each button stretch, so the three divide the bar's width.
        return ui::inGameBarButton(title, icon, ui::sendingGameEvent(dependencies, event), id, disabled)
            .frame(unboundedFrame());
    };
    namespace Keys = loc::QFString::Backgammon::Button;
    return {button(Keys::AutoBearoff(), ui::RoundButtonIcon::bearOff, BackgammonInGameEvent::autoBearOff,
                   BackgammonCustomButton::autoBearOff, "backgammon.bearOff"),
            button(loc::QFString::Menu::StatsText(), ui::RoundButtonIcon::stats,
                   BackgammonInGameEvent::showStatistics, std::nullopt, "backgammon.stats"),
            button(Keys::Undo(), ui::RoundButtonIcon::undo, BackgammonInGameEvent::undo,
                   BackgammonCustomButton::undo, "backgammon.undo")};
}

} // namespace backgammon
