/*
 * Draws the match settings as a dropdown for the length and a two-part picker for the doubling
 * cube. Each picker works through a binding whose getter returns the configuration's value and
 * whose setter passes the choice to the update callback. Nothing is stored here, so a new value
 * appears only after the caller builds the view with a new configuration.
 */
#include "games/backgammon/screens/BackgammonConfigViews.hpp"

#include "host/ui/Views.hpp"
#include "host/text/LocaleFormatter.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace backgammon {

using namespace host::ui;

namespace {

namespace Keys = loc::QFString::Backgammon::Config;

} // namespace

// One point has a text of its own because its wording is singular; other targets share a text that
// takes the number, already written for the current locale.
platform::QFString matchScoreLabel(BackgammonMatchScore score) {
    const int target = matchTarget(score);
    std::string number = host::LocaleFormatter::integer(host::Locale::current(), target);
    return target == 1 ? Keys::MatchScore::DropdownOne(std::move(number))
                       : Keys::MatchScore::Dropdown(std::move(number));
}

View BackgammonShortConfigUI::body(const BackgammonGameConfiguration& config,
                                   std::function<void(const BackgammonGameConfigurationUpdate&)> update,
                                   const std::vector<platform::PlayerSlotState<Backgammon>>&,
                                   std::function<void(std::vector<platform::PlayerSlotState<Backgammon>>)>) {
    // The bindings read the configuration the view was built with; a choice only sends.
    auto matchScore = Binding<BackgammonMatchScore>::custom(
        [config] { return config.matchScore; },
        [update](const BackgammonMatchScore& score) {
            update(BackgammonGameConfigurationUpdate::matchScore(score));
        });
    // The configuration and callback are captured by copy because the binding can be used after
    // body has returned, when the references it was given may be gone.
    auto doublingCube = Binding<BackgammonDoublingCubeUse>::custom(
        [config] { return config.doublingCube; },
        [update](const BackgammonDoublingCubeUse& use) {
            update(BackgammonGameConfigurationUpdate::doublingCube(use));
        });
    const std::vector<BackgammonMatchScore> scores(allMatchScores.begin(), allMatchScores.end());
    const std::vector<BackgammonDoublingCubeUse> uses(allDoublingCubeUses.begin(), allDoublingCubeUses.end());
    View lengthPicker = ui::DropdownPicker<BackgammonMatchScore>(matchScore, scores, &matchScoreLabel);
    View cubePicker = ui::SegmentedPicker<BackgammonDoublingCubeUse>(
        doublingCube, uses, [](const BackgammonDoublingCubeUse& use) {
            // The fixed width keeps both segments the same size, however long the translated words
            // are.
            return View(ui::QFText(use == BackgammonDoublingCubeUse::enabled
                                       ? Keys::DoublingCube::Enabled()
                                       : Keys::DoublingCube::Disabled()))
                .frame(80, std::nullopt);
        });
    // The cube's row is lettered like the menu's difficulty row beneath it, light on the card.
    return VStack(
        HorizontalAlignment::center, 20,
        {lengthPicker.accessibilityIdentifier("backgammon.config.matchScore"),
         HStack(VerticalAlignment::center,
                {ui::menulook::BodyText(Keys::DoublingCube::Title().description()).textCaseUppercase(),
                 Spacer(0), cubePicker.accessibilityIdentifier("backgammon.config.doublingCube")})});
}

} // namespace backgammon
