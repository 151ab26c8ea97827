/*
 * Builds hearts' menu views: the game tile and the configuration page, plus an empty short
 * configuration. The configuration views hold no state of their own: they show the values they are
 * given and report a choice through the callbacks, so a change becomes visible once a view is
 * built from the new values.
 */
#include "games/hearts/screens/HeartsAssets.hpp"
#include "games/hearts/screens/HeartsScreens.hpp"
#include "games/hearts/session/Hearts.hpp"

#include "games/cards/screens/DeckThemePreview.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/MenuPictureViews.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/BotSeatsDifficultySelector.hpp"
#include "uicomponents/menus/GameMenu.hpp"

namespace hearts {

using namespace host::ui;
using platform::QFString;
using Theme = cards::CardAssetDatabase::Theme;

View HeartsGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::HeartsTitle(), Games::HeartsSubtitle(), HeartsAssets::menu,
                       ui::GameBoxSize::half);
}

View HeartsShortConfigUI::body(const HeartsGameConfiguration&,
                               std::function<void(const HeartsGameConfigurationUpdate&)>, const HeartsSeats&,
                               std::function<void(HeartsSeats)>) {
    return EmptyView();
}

View HeartsConfigUI::body(const HeartsGameConfiguration& config,
                          std::function<void(const HeartsGameConfigurationUpdate&)> update,
                          const HeartsSeats& seats, std::function<void(HeartsSeats)> setSeats) {
    std::vector<View> items{ui::textStyle(ui::QFText(loc::QFString::Menu::Settings::GameSettingsLabel()),
                                          ui::TextStyle::subtitle)};
    // The selector is optional; when there is none to offer, its row is left out and the theme
    // heading follows the settings title directly.
    if (auto difficulty = ui::botSeatsDifficultySelector(seats, setSeats))
        items.push_back(*difficulty);
    items.push_back(
        ui::textStyle(ui::QFText(loc::QFString::Menu::Customize::Theme()), ui::TextStyle::subtitle));
    // The getter returns the theme of the configuration captured here, and the setter only sends
    // an update. Choosing a theme therefore does not change what this binding reads; that takes a
    // body built with the updated configuration.
    auto theme = Binding<Theme>::custom(
        [config] { return config.theme; },
        [update](const Theme& chosen) { update(HeartsGameConfigurationUpdate::theme(chosen)); });
    // The picker takes a vector, so the selectable themes are copied in their listed order.
    const std::vector<Theme> themes(cards::CardAssetDatabase::selectableThemes.begin(),
                                    cards::CardAssetDatabase::selectableThemes.end());
    items.push_back(ui::ThemePicker<Theme>(theme, themes, [](const Theme& t) {
                        return cards::DeckThemePreview(t);
                    }).accessibilityIdentifier("hearts.config.theme"));
    // The column shows the items in the order they were pushed, so moving a push_back moves the
    // row on the page.
    return VStack(HorizontalAlignment::center, std::move(items));
}

} // namespace hearts
