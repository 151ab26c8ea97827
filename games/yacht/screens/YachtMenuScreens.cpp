/*
 * Builds yacht's menu pieces: its tile in the game list, the empty short configuration, and the
 * full one with its difficulty and dice look pickers. The full configuration keeps no state of its
 * own. It is drawn from the configuration and seats it is given, and a choice goes back through
 * the caller's callbacks, either as a whole new seat list or as one theme update.
 */
#include "games/yacht/screens/YachtAssets.hpp"
#include "games/yacht/screens/YachtScreens.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/SeatDifficulty.hpp"
#include "platform/foundation/CaseTexts.hpp"
#include "uicomponents/MenuPictureViews.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/GameMenu.hpp"

#include <string>

namespace yacht {

using namespace host::ui;
using platform::EmberwickAIConfiguration;
using platform::QFString;

View YachtGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::YachtTitle(), Games::YachtSubtitle(), YachtAssets::menu, ui::GameBoxSize::half);
}

EmberwickAIConfiguration seatDifficulty(const YachtSeatList& seats) {
    // With bots at different levels only the first one's level is shown, until a choice sets them
    // all to the same one.
    return platform::firstBotDifficulty(seats).value_or(EmberwickAIConfiguration::easy());
}

YachtSeatList setSeatDifficulty(const YachtSeatList& seats, const EmberwickAIConfiguration& difficulty) {
    return platform::withBotDifficulty(seats, difficulty);
}

namespace {
// These texts end the tiles' accessibility identifiers, so the woodGold tile is found as
// "yacht.theme.woodGold". A look added to the enum but not here would fall back to classic's
// identifier.
constexpr auto themeNames = platform::caseTexts<DiceTheme>({{DiceTheme::classic, "classic"},
                                                            {DiceTheme::woodGold, "woodGold"},
                                                            {DiceTheme::gold, "gold"},
                                                            {DiceTheme::red, "red"}});

// One tile of the dice choice: the look's picture.
View themeTile(DiceTheme theme) {
    return themeImage(theme)
        .image()
        .resizable()
        .scaledToFit()
        .frame(76, 76)
        .padding(4)
        .accessibilityIdentifier("yacht.theme." + std::string(themeNames.textOf(theme).value_or("classic")));
}
} // namespace

View YachtShortConfigUI::body(const YachtGameConfiguration&,
                              std::function<void(const YachtGameConfigurationUpdate&)>, const YachtSeatList&,
                              std::function<void(YachtSeatList)>) {
    return EmptyView();
}

View YachtConfigUI::body(const YachtGameConfiguration& config,
                         std::function<void(const YachtGameConfigurationUpdate&)> update,
                         const YachtSeatList& seats, std::function<void(YachtSeatList)> setSeats) {
    std::vector<View> items{ui::textStyle(ui::QFText(loc::QFString::Menu::Settings::GameSettingsLabel()),
                                          ui::TextStyle::subtitle)};
    // Without a way to change the seats there is no difficulty to choose.
    if (setSeats) {
        // The callback keeps its own copies of the seats and of `setSeats`, since a choice can
        // come after the reference parameters are gone.
        items.push_back(ui::DifficultySelector<EmberwickAIConfiguration>(
            seatDifficulty(seats), [seats, setSeats](const EmberwickAIConfiguration& chosen) {
                setSeats(setSeatDifficulty(seats, chosen));
            }));
    }
    items.push_back(
        ui::textStyle(ui::QFText(loc::QFString::Menu::Customize::Theme()), ui::TextStyle::subtitle));
    // The getter keeps returning the look captured here, so a new one is read only when the body
    // is built again from the updated configuration. Unlike `setSeats`, `update` has to hold a
    // function, because it is called without a check.
    auto theme = Binding<DiceTheme>::custom(
        [config] { return config.theme; },
        [update](const DiceTheme& chosen) { update(YachtGameConfigurationUpdate::theme(chosen)); });
    items.push_back(
        ui::ThemePicker<DiceTheme>(
            theme, {DiceTheme::classic, DiceTheme::woodGold, DiceTheme::gold, DiceTheme::red}, themeTile)
            .accessibilityIdentifier("yacht.config.theme"));
    return VStack(HorizontalAlignment::center, std::move(items));
}

} // namespace yacht
