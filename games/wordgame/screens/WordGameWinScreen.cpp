/*
 * Shows the end of a day's puzzle as one column on a clear panel, built from the final state. The
 * texts come from the summary helpers and the localized keys, and the title is worked out
 * separately so that it can be checked without drawing. Control leaves the screen only through the
 * home button, which sends its events to the dependencies' sink.
 */
#include "games/wordgame/screens/WordGameWinScreen.hpp"

#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "games/wordgame/screens/WordGameSummaryViews.hpp"
#include "games/wordgame/session/WordGame.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Transition.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/LabelData.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace wordgame {

using namespace host::ui;

namespace {

using Event = platform::InGameUiEvent<WordGame>;

platform::QFString count(std::int64_t value) {
    return platform::QFString::initNumber(value, platform::QFNumberStyle::decimal, 0);
}

} // namespace

std::string winScreenTitle(const wordgamecore::AllLanguageState& state) {
    // Only timeOver selects the time message; every other value of the ending reason takes the
    // winning title.
    const bool outOfTime = state.endingReason == wordgamecore::EndingReason::timeOver;
    std::string title = (outOfTime ? loc::QFString::WordGame::WinScreen::TimeOver()
                                   : loc::QFString::Result::WinSoloTitleText())
                            .description();
    // Strips the whole run of closing marks, so "You win!!" would become "You win". The empty
    // check comes first because back() on an empty string is undefined.
    while (!title.empty() && title.back() == '!')
        title.pop_back();
    return title;
}

View WordGameWinScreen(const wordgamecore::AllLanguageState& state, std::int64_t dayNumber,
                       std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies) {
    // State and dependencies are captured by value: the closure can run after this function has
    // returned, when a reference to the caller's state might no longer hold.
    return Component("WordGameWinScreen", [state, dayNumber, dependencies](Context& ctx) {
        // Looked up here, where the context is at hand, and captured by the task below, which runs
        // later without it.
        auto audio = host::ui::optionalEnvironmentObject<platform::AudioEnginePlayer>(ctx);
        auto send = dependencies->sendEvent;
        // No separator is passed; the gaps between the letters come from the kerning set on the
        // text below.
        const auto letters =
            WordGameSummaryText::letterLine(state.mustUseLetterTexts, state.normalLetterTexts);
        View header = ui::WinScreenHeader(winScreenTitle(state), [] {
                          return WordGameIcon(44);
                      }).padding(EdgeInsets{-15, -15, 0, -15});
        View day = VStack(HorizontalAlignment::center, 8,
                          {Text(puzzleDateText(dayNumber)).font(host::Font::named("Courier New Bold", 22)),
                           View(markedText(letters, 35)).kerning(20).textCaseUppercase()});
        // The words keep the order of foundWordTexts. No missed list is given, so each is drawn as
        // found, with its must-use letters marked.
        View words = View(wordList(state.foundWordTexts, state.mustUseLetterTexts, 18))
                         .multilineTextAlignment(host::TextAlignment::center)
                         .textCaseUppercase()
                         .maxWidth()
                         .fixedSize(false, true)
                         .minimumScaleFactor(0.7)
                         .accessibilityIdentifier("wordgame.win.words");
        View figures = ui::LabelDataTabel(
            {ui::LabelDataInstance(loc::QFString::WordGame::WinScreen::wordsFound(),
                                   count(state.foundWordCount)),
             ui::LabelDataInstance(loc::QFString::Menu::HintsUsed(), count(state.usedHints)),
             ui::LabelDataInstance(loc::QFString::WordGame::WinScreen::FinalScore(), count(state.points))},
            ":");
        // The prefix given here leads to the identifier "wordgame.win.home", by which the tests
        // find the button.
        View home = ui::winScreenHomeButton(
            [send] {
                // The order matters: the menu is dismissed before the quit is sent, and a test
                // compares both events in this sequence.
                send(Event{Event::dismissMenu{}});
                send(Event{Event::didPressQuit{}});
            },
            "wordgame.win");
        View column = VStack(HorizontalAlignment::center, 20,
                             {header, day, words, figures,
                              Text(loc::QFString::WordGame::WinScreen::epicFire().description())
                                  .font(host::Font::named("Courier New Bold", 35)),
                              home});
        // The identifier, transition and task sit on the outermost view, so they apply to the
        // screen as a whole and not to the column inside the panel.
        return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(
                                              ui::ClearPanel(column).background(ui::WinScreenAnimation())))
            .transition(Transition::move(Edge::bottom).combined(Transition::opacity()))
            .task([audio] { return ui::winJingle(audio, platform::SessionType::wordGame); })
            .accessibilityIdentifier("wordgame.win");
    });
}

} // namespace wordgame
