#include "games/yacht/screens/YachtButtonLayout.hpp"

#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/Theme.hpp"

namespace yacht {

using namespace host::ui;

std::vector<View> YachtButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Yacht>> controller,
                                             std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies) {
    using Event = platform::InGameUiEvent<Yacht>;
    auto send = dependencies->sendEvent;
    const bool disabled = controller && controller->isDisabled(CustomButtonType::statistics);
    View stats = buttonStyle(Button(ui::QFText(platform::QFString::localized("Menu.Stats")),
                                    [send] { send(Event{Event::gameEvent{YachtInGameEvent::showStatistics}}); }),
                             ui::EmberwickRoundButtonStyle{ui::RoundButtonIcon::stats, true, ui::inGameBarLabelSize})
                     .disabled(disabled)
                     .accessibilityIdentifier("yacht.stats");
    return {std::move(stats)};
}

} // namespace yacht
