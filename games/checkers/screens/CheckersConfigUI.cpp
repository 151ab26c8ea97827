/*
 * Builds the two configuration forms from the values passed in and keeps no state of its own. A
 * choice leaves through update as a change to one setting, or through setSeats when it concerns
 * the bots' difficulty. The short form is the capture row alone, and the full form places that
 * same row between the difficulty and the theme, so a change to forcedCaptureRow shows in both.
 */
#include "games/checkers/screens/CheckersConfigUI.hpp"

#include "games/checkers/screens/CheckersAssets.hpp"
#include "games/checkers/session/Checkers.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/BotSeatsDifficultySelector.hpp"
#include "uicomponents/menus/GameMenu.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace checkers {

using namespace host::ui;
using platform::QFString;

namespace {

// "Capturing": optional first, then required, each segment 84 points wide (a longer word, German
// "Freiwillig", shrinks a little to stay on one line).
View forcedCaptureRow(const CheckersGameConfiguration& config,
                      const std::function<void(const CheckersGameConfigurationUpdate&)>& update) {
    // Both closures capture by value because the binding is used after this function has returned,
    // while config and update are only references here. Capturing them by reference would leave
    // the binding dangling once the caller's objects are gone.
    auto selection = Binding<CheckersForcedCapture>::custom(
        [config] { return config.forcedCaptures; },
        [update](const CheckersForcedCapture& rule) {
            update(CheckersGameConfigurationUpdate::forcedCaptures(rule));
        });
    View picker = ui::SegmentedPicker<CheckersForcedCapture>(
        selection,
        {CheckersForcedCapture::mayCaptureIfPossible, CheckersForcedCapture::mustCaptureIfPossible},
        [](const CheckersForcedCapture& rule) {
            return View(ui::QFText(rule == CheckersForcedCapture::mustCaptureIfPossible
                                       ? loc::QFString::Checkers::Config::MustCaptureRule::Enabled()
                                       : loc::QFString::Checkers::Config::MustCaptureRule::Disabled()))
                .lineLimit(1)
                .minimumScaleFactor(0.7)
                .frame(84, std::nullopt);
        });
    return HStack(VerticalAlignment::center,
                  {ui::QFText(loc::QFString::Checkers::Config::MustCaptureRule::Title()), Spacer(0),
                   picker.accessibilityIdentifier("checkers.config.forcedCaptures")});
}

// The theme's picture from the checkers bundle.
View themeTile(CheckersTheme theme) {
    // The identifier ends in the enumerator's integer value, so renumbering CheckersTheme renames
    // the tiles for whatever looks them up, even though their order in the picker stays the same.
    return View(CheckersAssets::themePicture(theme).image().resizable().accessibilityIdentifier(
        "checkers.config.theme." + std::to_string(static_cast<int>(theme))));
}

} // namespace

View CheckersShortConfigUI::body(const CheckersGameConfiguration& config,
                                 std::function<void(const CheckersGameConfigurationUpdate&)> update,
                                 const CheckersSeats&, std::function<void(CheckersSeats)>) {
    return forcedCaptureRow(config, update);
}

View CheckersConfigUI::body(const CheckersGameConfiguration& config,
                            std::function<void(const CheckersGameConfigurationUpdate&)> update,
                            const CheckersSeats& seats, std::function<void(CheckersSeats)> setSeats) {
    std::vector<View> items{ui::textStyle(ui::QFText(loc::QFString::Menu::Settings::GameSettingsLabel()),
                                          ui::TextStyle::subtitle)};
    // The selector is empty when no seat holds a bot, and then no placeholder is added: the column
    // has four items instead of five, and the capture row follows the heading directly.
    if (auto difficulty = ui::botSeatsDifficultySelector(seats, setSeats))
        items.push_back(difficulty->accessibilityIdentifier("checkers.config.difficulty"));
    items.push_back(forcedCaptureRow(config, update));
    items.push_back(
        ui::textStyle(ui::QFText(loc::QFString::Menu::Customize::Theme()), ui::TextStyle::subtitle)
            .padding(Edges(Edge::bottom)));
    // The update carries the chosen theme alone, not an edited copy of the whole configuration, so
    // the older values captured here cannot overwrite another setting.
    auto theme = Binding<CheckersTheme>::custom(
        [config] { return config.theme; },
        [update](const CheckersTheme& chosen) { update(CheckersGameConfigurationUpdate::theme(chosen)); });
    // The themes are listed by hand, so a new CheckersTheme value appears only once it is added
    // here, and themePicture shows it as wood until it gets its own case.
    items.push_back(
        ui::ThemePicker<CheckersTheme>(
            theme, {CheckersTheme::classic, CheckersTheme::wood, CheckersTheme::traditional}, themeTile)
            .accessibilityIdentifier("checkers.config.theme"));
    return VStack(HorizontalAlignment::center, std::move(items));
}

} // namespace checkers
