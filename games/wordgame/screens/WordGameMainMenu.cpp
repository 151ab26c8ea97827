/*
 * Builds the main menu's card around three pieces of component state: the configuration, the
 * navigation path and whether today's puzzle is finished. A language choice goes through
 * `applied`, is saved, and then starts a new read of the finished flag on a worker, because that
 * flag goes by the stored language. The answer page is reached by setting the path, after a trial
 * read that can stop it when the puzzle database fails. Presses that leave the menu go out as
 * events.
 */
#include "games/wordgame/screens/WordGameMainMenu.hpp"

#include "games/wordgame/screens/WordGameAssets.hpp"

#include "games/wordgame/screens/DaySummaryView.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/async/Spawn.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "uicomponents/AdaptiveLayout.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/CardNavigation.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/PlayerBadge.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

#include <algorithm>

namespace wordgame {

using namespace host::ui;
using Event = platform::GameMenuUiEvent<WordGame>;

namespace {

// The cover picture at the head of a page, as tall as a row of keys with room around it.
View cover(const ui::ImageAsset& picture) {
    // Only the height is fixed; the width is left to the layout around it.
    return ui::CoverImage(picture.image()).frame(std::nullopt, 94);
}

// Gives a button the menu's colour and regular weight. A caller without an icon or a tick passes
// `std::nullopt` for it, as the button for yesterday's puzzle does for both.
View button(View label, std::function<void()> action, std::optional<View> icon, std::optional<bool> checked) {
    return buttonStyle(Button(std::move(label), std::move(action)),
                       ui::EmberwickButtonStyle::initColor(WordGameMenu::color(), std::move(icon), checked,
                                                           ui::EmberwickButtonStyle::Weight::regular));
}

// A coroutine of its own, so that what it works on lives in its frame, not in a closure that
// may be gone before it resumes.
host::Task<void> refreshFinished(State<bool> finished, WordGameMenuContext context) {
    // The job is a named local: a temporary in a co_await expression is destroyed twice by this
    // compiler.
    const auto job = [context] {
        // Goes by the stored configuration and not by the menu's state, so a new language must be
        // saved before this runs.
        return WordGameMenu::hasFinishedDaily(context);
    };
    // Until the read ends the flag keeps its former value, so the play button stays usable and its
    // tick changes only when the answer is there.
    const bool done = co_await host::runOnWorker(job);
    finished.set(done);
}

// The answer page, or, when the puzzle database cannot give yesterday's puzzle, the notice that
// it cannot open: never an empty page.
void showYesterdaysAnswer(State<std::vector<WordGamePath>> path, const WordGameMenuContext& context,
                          Language language) {
    // The trial read serves only to report a failure. With no `cannotOpen` there is nobody to
    // tell, so it is skipped and the page opens straight away.
    if (context.cannotOpen) {
        // Day numbers run on by one per day: when today is 900, yesterday is 899. The answer page
        // works out its day with the same expression, so both mean the same puzzle.
        const auto yesterday = platform::DailyPeriods::dayNumber(context.now()) - 1;
        // The summary itself is dropped; only the string alternative, which holds the reason of a
        // failure, is looked at. The page gets the day and the language and does its own reading.
        const auto read = DaySummary::read(language, yesterday);
        if (const auto* failure = std::get_if<std::string>(&read)) {
            logCannotOpen("yesterday's puzzle", *failure);
            context.cannotOpen(puzzleDatabaseFile);
            // Leaves the path untouched, which keeps the player on the daily page.
            return;
        }
    }
    // Replaces the whole path instead of appending to it, so a second press cannot stack two
    // answer pages.
    path.set({WordGamePath::yesterdaysAnswer});
}

} // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. A language added here needs a case in `languageName` too, or the dropdown would list it
// as Swedish.
const std::vector<Language>& WordGameMenu::pickerLanguages() {
    static const std::vector<Language> languages{Language::americanEnglish, Language::french,
                                                 Language::german,          Language::italian,
                                                 Language::spanish,         Language::swedish};
    return languages;
}

platform::QFString WordGameMenu::languageName(Language language) {
    // There is no `default`, so a compiler that checks switches over enumerations can point out a
    // language without a case. Swedish leaves by `break`, which gives the function a return on
    // every path.
    switch (language) {
    case Language::americanEnglish:
        return loc::QFString::WordGame::Dictionary::englishUs();
    case Language::french:
        return loc::QFString::WordGame::Dictionary::french();
    case Language::german:
        return loc::QFString::WordGame::Dictionary::german();
    case Language::italian:
        return loc::QFString::WordGame::Dictionary::italian();
    case Language::spanish:
        return loc::QFString::WordGame::Dictionary::spanish();
    case Language::swedish:
        break;
    }
    return loc::QFString::WordGame::Dictionary::swedish();
}

// Works on a copy and leaves its argument as it was. An update that is not a language choice gives
// back an equal configuration.
Configuration WordGameMenu::applied(const Configuration& configuration, const ConfigurationUpdate& update) {
    if (const auto* language = std::get_if<ConfigurationUpdate::language>(&update.value)) {
        Configuration changed = configuration;
        // Set on each language choice, whatever was stored: a configuration with three slots and
        // French becomes one slot and Swedish when Swedish is picked.
        changed.playerSlotCount = 1;
        changed.language = language->_0;
        return changed;
    }
    return configuration;
}

View WordGameMainMenuView(WordGameMenuContext context) {
    return Component("WordGameMainMenu", [context](Context& ctx) {
        // Seeds the state from the stored configuration; from then on `choose` is the one place
        // here that changes it, and it writes the store as well.
        auto config = ctx.state(context.dependencies.configService->loadConfiguration());
        auto path = ctx.state(std::vector<WordGamePath>{});
        auto finished = ctx.state(false);
        // Used twice: as the card's task, for the first tick, and after each change of language.
        auto refresh = [finished, context] {
            return refreshFinished(finished, context);
        };
        auto choose = [config, context, refresh](Language language) {
            const Configuration next =
                WordGameMenu::applied(*config, {ConfigurationUpdate::language{language}});
            // Picking what is already set neither writes the store nor starts another read.
            if (next == *config)
                return;
            config.set(next);
            // Must come before the refresh is spawned: the refresh reads the stored language, and
            // in the other order the tick could belong to the language just left.
            context.dependencies.configService->saveConfiguration(next);
            host::spawn(refresh);
        };
        // Reads come from the state and writes go through `choose`, so the dropdown cannot change
        // the language without saving it and refreshing the tick.
        auto language = Binding<Language>::custom([config] { return config->language; }, choose);
        // A copy for this run of the body. The trial read behind yesterday's button and the answer
        // page both use its language.
        const Configuration shown = *config;
        auto page = [context, language, finished, path,
                     shown](const std::optional<WordGamePath>& element) -> View {
            // No element means the root, which is the daily page. Any element opens the answer
            // page, as `WordGamePath` has a single value; a second one would need to be told apart
            // here.
            if (element) {
                const auto yesterday = platform::DailyPeriods::dayNumber(context.now()) - 1;
                return ui::scrollIfNecessary(
                    VStack(HorizontalAlignment::center, 15,
                           {ui::textStyle(ui::QFText(loc::QFString::Menu::YesterdaysAnswer()),
                                          ui::TextStyle::subtitle),
                            cover(WordGameAssets::CoverImages::coverImage2),
                            DaySummaryView(yesterday, shown.language, context.appDatabase)
                                .padding(Edges(Edge::leading) | Edge::trailing, 16)})
                        .padding(Edge::bottom, 50));
            }
            std::vector<View> controls{
                ui::DropdownPicker<Language>(language, WordGameMenu::pickerLanguages(),
                                             &WordGameMenu::languageName)
                    .padding(Edges(Edge::leading) | Edge::trailing, 2)
                    .accessibilityIdentifier("wordgame.menu.language"),
                buttonStyle(
                    ui::AsyncButton([] { return View(ui::QFText(loc::QFString::Menu::Play::Daily())); },
                                    [] { return ProgressView(); },
                                    [context] { return WordGameMenu::playDaily(context); }),
                    ui::EmberwickButtonStyle::initColor(WordGameMenu::color(), WordGameIcon(28), *finished,
                                                        ui::EmberwickButtonStyle::Weight::regular))
                    .accessibilityIdentifier("wordgame.menu.play"),
            };
            std::vector<View> column{
                ui::textStyle(ui::QFText(loc::QFString::WordGame::subtitle()), ui::TextStyle::bodyLight)
                    .padding(Edges(Edge::top) | Edge::bottom, 10),
                VStack(HorizontalAlignment::center, 25, std::move(controls)),
                button(
                    ui::QFText(loc::QFString::Menu::ViewYesterdaysPuzzle()),
                    [path, context, shown] { showYesterdaysAnswer(path, context, shown.language); },
                    std::nullopt, std::nullopt)
                    .padding(Edge::top, 10)
                    .accessibilityIdentifier("wordgame.menu.yesterday"),
            };
            // Pushed last, so it sits under the button for yesterday's puzzle; without it the
            // column simply ends there.
            if (context.playTogether)
                column.push_back(context.playTogether());
            // A page taller than the card (a short window) scrolls under the card's title bar,
            // which keeps the close button in view.
            return ui::scrollIfNecessary(
                VStack(HorizontalAlignment::center, {cover(WordGameAssets::CoverImages::coverImage1)
                                                         .accessibilityIdentifier("wordgame.menu.cover"),
                                                     VStack(HorizontalAlignment::center, std::move(column))
                                                         .padding(Edges(Edge::leading) | Edge::trailing, 16)})
                    .padding(Edge::bottom, 50));
        };
        // Quitting only sends `didPressQuit`; the card does not take itself down.
        auto send = context.dependencies.sendEvent;
        // The language's list opens over the whole card.
        return ui::dropdownPickerOverlay(
                   ui::CardNavigation<WordGamePath>(loc::QFString::Games::WordGameTitle(), WordGameIcon(),
                                                    WordGameMenu::color(), path.binding(), page,
                                                    [send] { send(Event{Event::didPressQuit{}}); }))
            .task(refresh)
            .accessibilityIdentifier("wordgame.menu");
    });
}

} // namespace wordgame
