/*
 * Picks the view that covers the puzzle for one snapshot of its state, and builds the options
 * menu's and the bar's buttons. No code here changes the puzzle: a press sends an event through
 * the dependencies' `sendEvent`, and what is shown next follows from the state that `body` is then
 * built with. The panels opened by `showUseHintMenu` and `showStatistics` come back this way, as a
 * filled `showingPanel`.
 */
#include "games/wordgame/screens/WordGameInGameUI.hpp"

#include "games/wordgame/screens/WordGameAssets.hpp"
#include "games/wordgame/screens/WordGameHintPanel.hpp"
#include "games/wordgame/screens/WordGameScreens.hpp"
#include "games/wordgame/screens/WordGameStatisticsUI.hpp"
#include "games/wordgame/screens/WordGameWinScreen.hpp"
#include "games/wordgame/session/WordGame.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

namespace wordgame {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<WordGame>;
using Event = platform::InGameUiEvent<WordGame>;

} // namespace

View WordGameInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    // Tested before `isGameOver`, so a panel opened on a finished puzzle covers the end-of-day
    // screen. In the other order it would not appear until a new puzzle.
    if (state.showingPanel) {
        if (const auto* hint = std::get_if<wordgamecore::Panel::confirmHint>(&state.showingPanel->value))
            return WordGameHintPanel({state.hintRevealTimes, hint->availableHints, state.usedHints},
                                     dependencies);
        // Every panel other than `confirmHint` ends here, so a new alternative in `Panel` would
        // show the statistics until it gets a test of its own above.
        return WordGameStatisticsUI(dependencies->appDatabase, dependencies->gameConfiguration.language,
                                    dependencies);
    }
    if (state.isGameOver)
        return WordGameWinScreen(state, dependencies->gameConfiguration.dayNumber(), dependencies);
    return EmptyView();
}

View WordGameInGameOptionsUI::titleImage() {
    return WordGameAssets::icon.image().resizable();
}

View WordGameInGameOptionsUI::buttons(std::shared_ptr<Dependencies> dependencies) {
    // Copied out so that the button's closure holds the callback itself and not the whole
    // dependencies object.
    auto send = dependencies->sendEvent;
    // The options menu closes before the puzzle opens its hint panel.
    auto useHint = Button(ui::QFText(loc::QFString::Menu::UseHint()), [send] {
        send(Event{Event::dismissMenu{}});
        send(Event{Event::gameEvent{WordGameUIEvent::showUseHintMenu}});
    });
    return VStack(HorizontalAlignment::center,
                  {buttonStyle(useHint, ui::EmberwickButtonStyle(ui::EmberwickButtonStyle::Style::secondary,
                                                                 View(WordGameAssets::hintButton.image())))
                       .accessibilityIdentifier("wordgame.options.hint")});
}

std::vector<View> WordGameButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<WordGame>>,
                                                std::shared_ptr<Dependencies> dependencies) {
    auto send = dependencies->sendEvent;
    // The list order is the order handed to the bar. The hint button sends the same
    // `showUseHintMenu` as the options menu's button, but without `dismissMenu` before it, as it
    // is not pressed from within that menu.
    return {
        ui::statisticsBarButton(ui::sendingGameEvent(dependencies, WordGameUIEvent::showStatistics),
                                "wordgame.bar.stats"),
        ui::inGameBarButton(
            loc::QFString::Menu::Rank(), ui::RoundButtonIcon::leaderboard,
            [send] {
                send(Event{Event::didPressOpenLeaderboard{WordGameLeaderboards{},
                                                          platform::LeaderboardPlayerScope::friends,
                                                          platform::LeaderboardTimeScope::today}});
            },
            "wordgame.bar.rank"),
        ui::inGameBarButton(loc::QFString::Menu::Hint(), ui::RoundButtonIcon::hint,
                            ui::sendingGameEvent(dependencies, WordGameUIEvent::showUseHintMenu),
                            "wordgame.bar.hint"),
    };
}

} // namespace wordgame
