#include "games/hearts/screens/HeartsButtonLayout.hpp"

#include "games/hearts/session/Hearts.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/Theme.hpp"

namespace hearts {

using namespace host::ui;

std::vector<View> HeartsButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Hearts>> controller,
                                              std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies) {
    using Event = platform::InGameUiEvent<Hearts>;
    auto send = dependencies->sendEvent;
    const bool disabled = controller && controller->isDisabled(CustomButtonType::stats);
    View stats = buttonStyle(Button(ui::QFText(platform::QFString::localized("Menu.Stats")),
                                    [send] { send(Event{Event::gameEvent{HeartsInGameEvent::stats}}); }),
                             ui::EmberwickRoundButtonStyle{ui::RoundButtonIcon::stats, true, ui::inGameBarLabelSize})
                     .disabled(disabled)
                     .accessibilityIdentifier("hearts.stats");
    return {std::move(stats)};
}

} // namespace hearts
