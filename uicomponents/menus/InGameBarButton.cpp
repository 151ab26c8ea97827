/*
 * Builds the buttons of the in-game bar in two looks: inGameBarButton styles a titled button with
 * a round picture, and the menu look stacks a symbol button over a separate text. Both take their
 * title size from inGameBarLabelSize, so they line up in one bar.
 */
#include "uicomponents/menus/InGameBarButton.hpp"

#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace ui {

using namespace host::ui;

View inGameBarButton(const platform::QFString& title, RoundButtonIcon icon, std::function<void()> action,
                     const std::string& identifier, bool disabled) {
    // The identifier goes on the finished button, outside its style.
    return buttonStyle(Button(QFText(title), std::move(action)),
                       EmberwickRoundButtonStyle{icon, true, inGameBarLabelSize})
        .disabled(disabled)
        .accessibilityIdentifier(identifier);
}

View statisticsBarButton(std::function<void()> action, const std::string& identifier, bool disabled) {
    return inGameBarButton(loc::QFString::Menu::StatsText(), RoundButtonIcon::stats, std::move(action),
                           identifier, disabled);
}

View menuLookStatisticsBarButton(std::function<void()> action, const std::string& identifier, bool disabled) {
    // The identifier belongs to the round button alone, while disabled is applied to the whole
    // stack, so the title changes together with the button.
    return VStack(HorizontalAlignment::center, 4,
                  {menulook::RoundIconButton("chart.bar.fill", std::move(action), identifier),
                   // At the bar's one title size, beside the round buttons' titles.
                   Text(menulook::tr(loc::QFString::Menu::StatsText()))
                       .font(host::Font::system(inGameBarLabelSize, host::FontWeight::semibold))
                       .foregroundColor(menulook::cream())
                       .textCaseUppercase()})
        .disabled(disabled);
}

} // namespace ui
