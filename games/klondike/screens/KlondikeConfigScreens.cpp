/*
 * Builds the settings views for a match from a configuration and a callback. Each picker gets a
 * binding made by `choice`, which reads the value captured at build time and turns a selection
 * into one `Update` for the callback. The short and the full body share `drawModeRow` and
 * `difficultyRow`, so both write these settings in the same way; the full body adds theme and tap
 * mode. `row` and `optionLabel` carry the layout for narrow windows, and the `caseNameOf`
 * functions feed the accessibility identifiers.
 */
#include "games/klondike/screens/KlondikeConfigScreens.hpp"

#include "host/text/Locale.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "host/text/LocaleFormatter.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/AdaptiveLayout.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "games/cards/screens/DeckThemePreview.hpp"

#include <array>

namespace klondike {

using namespace host::ui;

namespace {

using Update = KlondikeGameConfigurationUpdate;
using Theme = cards::CardAssetDatabase::Theme;
using platform::QFString;

constexpr double rowSpacing = 8; // the framework's standard spacing under a heading or row

// A difficulty added here also needs its own branch in `caseNameOf` and `difficultyLabel`: both
// end in a return that treats whatever is neither easy nor medium as hard.
const std::vector<KlondikeDifficulty> offeredDifficulties = {
    {KlondikeDifficulty::easy{}}, {KlondikeDifficulty::medium{}}, {KlondikeDifficulty::hard{}}};

// A choice sends its update; the binding keeps reading the configuration the view was made of.
template <class T>
Binding<T> choice(T current, std::function<void(const Update&)> update, Update (*wrap)(T)) {
    // `current`, `update` and `wrap` are captured by value because the binding may outlive the
    // call to `body`, whose configuration is only a reference.
    return Binding<T>::custom([current] { return current; },
                              [update, wrap](const T& value) { update(wrap(value)); });
}

// These names are parts of accessibility identifiers and are not translated: with the prefix the
// draw row uses, three cards become `klondike.config.draw.threeCardDraw`. Changing a name changes
// the identifier by which the option is found.
std::string caseNameOf(KlondikeGameMode mode) {
    return mode == KlondikeGameMode::oneCardDraw ? "oneCardDraw" : "threeCardDraw";
}
std::string caseNameOf(KlondikeSingleClickMode mode) {
    return mode == KlondikeSingleClickMode::select ? "select" : "autoMove";
}
std::string caseNameOf(const KlondikeDifficulty& difficulty) {
    if (std::holds_alternative<KlondikeDifficulty::easy>(difficulty.value))
        return "easy";
    if (std::holds_alternative<KlondikeDifficulty::medium>(difficulty.value))
        return "medium";
    return "hard";
}

QFString drawLabel(KlondikeGameMode mode) {
    // The number is formatted for the current locale before it goes into the translated text, so
    // `threeCardDraw` yields the label for 3 as that locale writes it.
    const std::int64_t cards = mode == KlondikeGameMode::oneCardDraw ? 1 : 3;
    return loc::QFString::Klondike::Config::CardDrawOptions(
        host::LocaleFormatter::integer(host::Locale::current(), cards));
}

QFString difficultyLabel(const KlondikeDifficulty& difficulty) {
    if (std::holds_alternative<KlondikeDifficulty::easy>(difficulty.value))
        return loc::QFString::Game::Difficulty::Easy();
    if (std::holds_alternative<KlondikeDifficulty::medium>(difficulty.value))
        return loc::QFString::Game::Difficulty::MediumShort();
    return loc::QFString::Game::Difficulty::Hard();
}

QFString tapModeLabel(KlondikeSingleClickMode mode) {
    return mode == KlondikeSingleClickMode::select ? loc::QFString::Klondike::TapMode::Select()
                                                   : loc::QFString::Klondike::TapMode::Auto();
}

// A picker's option: one line at least `width` wide, shrinking its letters rather than breaking
// a word where the row offers less.
View optionLabel(const QFString& text, double width) {
    // Only the minimum is set: 70 for the draw and tap options, 50 for the difficulties. The scale
    // factor lets the letters shrink to 60 percent of their size, for example from 20 to 12.
    FrameBounds bounds;
    bounds.minWidth = width;
    return View(ui::QFText(text)).lineLimit(1).minimumScaleFactor(0.6).frame(bounds);
}

// The label on the left, the picker on the right; in a narrow window the label stands above
// the picker, so that neither is squeezed into breaking a word.
View row(const QFString& label, View picker, const char* identifier) {
    // The label gets an identifier of its own, such as `klondike.config.draw.label`, next to the
    // picker's `klondike.config.draw`. The `std::string` is needed because two C strings cannot be
    // joined with `+`.
    View labelView = View(ui::QFText(label)).accessibilityIdentifier(std::string(identifier) + ".label");
    View pickerView = picker.accessibilityIdentifier(identifier);
    ui::ResponsiveHVStackLayout layout;
    // No gap is needed side by side, because the spacer after the label already takes the free
    // width; stacked, the usual 8 separate the two.
    layout.horizontalSpacing = 0;
    layout.verticalSpacing = rowSpacing;
    // The two parts are handed over as functions that capture finished views by value, so nothing
    // refers to the locals of `row` after it returns.
    return ui::ResponsiveHVStack(
        layout,
        [labelView] {
            return HStack(VerticalAlignment::center, {labelView, Spacer(0)});
        },
        [pickerView] { return pickerView; });
}

View drawModeRow(const KlondikeGameConfiguration& config, const std::function<void(const Update&)>& update,
                 double width) {
    // `&Update::gameMode` is the function that wraps a mode into an update, so a tap on three
    // cards sends a change of the draw mode alone and leaves the difficulty out of it.
    auto selected = choice<KlondikeGameMode>(config.gameMode, update, &Update::gameMode);
    return row(loc::QFString::Klondike::GameMode::CardDraw(),
               ui::SegmentedPicker<KlondikeGameMode>(selected, {allGameModes.begin(), allGameModes.end()},
                                                     [width](const KlondikeGameMode& mode) {
                                                         return optionLabel(drawLabel(mode), width)
                                                             .accessibilityIdentifier(
                                                                 "klondike.config.draw." + caseNameOf(mode));
                                                     }),
               "klondike.config.draw");
}

View difficultyRow(const KlondikeGameConfiguration& config, const std::function<void(const Update&)>& update,
                   double width) {
    auto selected = choice<KlondikeDifficulty>(config.initialDifficulty, update, &Update::initialDifficulty);
    return row(loc::QFString::Game::Difficulty::Difficulty(),
               ui::SegmentedPicker<KlondikeDifficulty>(
                   selected, offeredDifficulties,
                   [width](const KlondikeDifficulty& difficulty) {
                       return optionLabel(difficultyLabel(difficulty), width)
                           .accessibilityIdentifier("klondike.config.difficulty." + caseNameOf(difficulty));
                   }),
               "klondike.config.difficulty");
}

View heading(const QFString& text) {
    return ui::textStyle(ui::QFText(text), ui::TextStyle::subtitle).padding(Edges(Edge::bottom), rowSpacing);
}

} // namespace

View KlondikeThemePreview(Theme theme) {
    return cards::DeckThemePreview(theme).accessibilityIdentifier(std::string("klondike.theme.") +
                                                                  std::string(cards::caseName(theme)));
}

View KlondikeShortConfigUI::body(const KlondikeGameConfiguration& config,
                                 std::function<void(const Update&)> update,
                                 const std::vector<platform::PlayerSlotState<Klondike>>&,
                                 std::function<void(std::vector<platform::PlayerSlotState<Klondike>>)>) {
    // The options as wide as on the full screen, so that both rows fit the narrowest window.
    return VStack(HorizontalAlignment::center, 25,
                  {drawModeRow(config, update, 70), difficultyRow(config, update, 50)});
}

View KlondikeConfigUI::body(const KlondikeGameConfiguration& config,
                            std::function<void(const Update&)> update,
                            const std::vector<platform::PlayerSlotState<Klondike>>&,
                            std::function<void(std::vector<platform::PlayerSlotState<Klondike>>)>) {
    // These two bindings are made here because only the full screen offers them; those for the
    // draw mode and the difficulty arise inside their shared rows.
    auto theme = choice<Theme>(config.theme, update, &Update::theme);
    auto tapMode = choice<KlondikeSingleClickMode>(config.singleClickMode, update, &Update::singleClickMode);
    // The tiles come from `selectableThemes` alone, so a theme becomes choosable by being added
    // there, with no change here.
    const std::vector<Theme> themes(cards::CardAssetDatabase::selectableThemes.begin(),
                                    cards::CardAssetDatabase::selectableThemes.end());
    View themeBlock =
        VStack(HorizontalAlignment::center, {heading(loc::QFString::Menu::Customize::Theme()),
                                             ui::ThemePicker<Theme>(theme, themes, [](const Theme& t) {
                                                 return KlondikeThemePreview(t);
                                             }).accessibilityIdentifier("klondike.config.theme")});
    View tapModePicker = ui::SegmentedPicker<KlondikeSingleClickMode>(
        tapMode, {allSingleClickModes.begin(), allSingleClickModes.end()},
        [](const KlondikeSingleClickMode& mode) {
            return optionLabel(tapModeLabel(mode), 70)
                .accessibilityIdentifier("klondike.config.tapMode." + caseNameOf(mode));
        });
    // The difficulty row carries 8 of bottom padding because the theme heading follows it
    // directly, and `heading` pads only its own underside.
    return VStack(HorizontalAlignment::center,
                  {heading(loc::QFString::Menu::Settings::GameSettingsLabel()),
                   drawModeRow(config, update, 70),
                   difficultyRow(config, update, 50).padding(Edges(Edge::bottom), rowSpacing),
                   std::move(themeBlock), heading(loc::QFString::Klondike::Config::Preferences()),
                   row(loc::QFString::Klondike::CardsMoving(), tapModePicker, "klondike.config.tapMode")});
}

} // namespace klondike
