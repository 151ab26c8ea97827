#include "games/wordgame/screens/WordGameHintPanel.hpp"

#include "games/wordgame/screens/WordGameAssets.hpp"

#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "games/wordgame/screens/WordGameSummaryText.hpp"
#include "games/wordgame/session/WordGame.hpp"

#include "host/async/Sleep.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/Logging.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/LabelData.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include <string>

namespace wordgame {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<WordGame>;
using Event = platform::InGameUiEvent<WordGame>;
using Analytics = WordgameIngameAnalyticsEvent;

// Hints used, words found and words of the puzzle, as the analytics report them.
struct HintCounts {
    std::int64_t used = 0;
    std::int64_t found = 0;
    std::int64_t total = 0;
};

HintCounts countsOf(const Dependencies& dependencies) {
    if (!dependencies.serialize)
        return {};
    const auto state = dependencies.serialize().allLanguageState();
    return {state.usedHints, state.foundWordCount, state.scoringWordCount};
}

void track(const Dependencies& dependencies, Analytics event) {
    if (dependencies.analytics)
        dependencies.analytics->trackIngameEvent(event);
}

// What a press does for the face shown; the face to show next.
HintButtonState press(HintButtonState face, const Dependencies& dependencies,
                      WordGameScreenServices& services, host::Date nextHintTime) {
    const HintCounts counts = countsOf(dependencies);
    const Language language = dependencies.gameConfiguration.language;
    auto& reminders = *services.reminders;
    switch (face) {
    case HintButtonState::useHint:
        dependencies.sendEvent(Event{Event::gameEvent{WordGameUIEvent::confirmUseHint}});
        track(dependencies, {Analytics::useHints{counts.used, counts.found, counts.total}});
        return face;
    case HintButtonState::enableNotifications:
        // The desktop has no settings page for them; the face stays until they are allowed.
        platform::logGameMessage("[WORDGAME] - reminders are turned off for this application",
                                 platform::SessionType::wordGame);
        break;
    case HintButtonState::notifyMe: {
        HintReminders::schedule(reminders, services.now(), nextHintTime, language);
        // Reported as asked, whatever the scheduling's outcome.
        track(dependencies, {Analytics::setHintNotification{true, counts.used, counts.found, counts.total}});
        break;
    }
    case HintButtonState::cancelNotification:
        HintReminders::cancel(reminders, language);
        track(dependencies, {Analytics::setHintNotification{false, counts.used, counts.found, counts.total}});
        break;
    }
    return HintReminders::state(reminders, services.now(), nextHintTime, language);
}

// Refreshes the face once the hint has unlocked; a coroutine of its own, so that what it works
// on lives in its frame, not in a closure that may be gone before it resumes.
host::Task<void> wakeAt(std::shared_ptr<WordGameScreenServices> services, host::Date nextHintTime,
                        std::function<void()> refresh) {
    const double wait = nextHintTime.timeIntervalSince(services->now());
    if (wait <= 0)
        co_return;
    if (co_await host::trySleepFor(wait + 0.001))
        refresh();
}

} // namespace

View WordGameUseHintButton(host::Date nextHintTime, std::shared_ptr<Dependencies> dependencies) {
    return Component("WordGameUseHintButton", [nextHintTime, dependencies](Context& ctx) {
        auto services = WordGameScreenServices::of(ctx);
        const Language language = dependencies->gameConfiguration.language;
        // Starts as the face that uses the hint; the refresh on appearing corrects it at once.
        auto face = ctx.state(HintButtonState::useHint);
        auto refresh = [face, services, nextHintTime, language] {
            face.set(HintReminders::state(*services->reminders, services->now(), nextHintTime, language));
        };
        const HintButtonState shown = *face;
        View button =
            buttonStyle(Button(ui::QFText(HintReminders::label(shown)),
                               [face, dependencies, services, nextHintTime] {
                                   face.set(press(*face, *dependencies, *services, nextHintTime));
                               }),
                        ui::EmberwickButtonStyle(ui::EmberwickButtonStyle::Style::primary,
                                                 View(WordGameAssets::hintButton.image()), std::nullopt,
                                                 ui::EmberwickButtonStyle::Weight::regular));
        return button.accessibilityIdentifier(std::string("wordgame.hint.") + HintReminders::labelKey(shown))
            .onAppear(refresh)
            // Wakes when the hint unlocks; a new time (the next hint) starts a new wait.
            .task([services, nextHintTime, refresh] { return wakeAt(services, nextHintTime, refresh); })
            .id(std::to_string(nextHintTime.timeIntervalSinceReferenceDate));
    });
}

View WordGameHintPanel(WordGameHintPanelContent content, std::shared_ptr<Dependencies> dependencies) {
    std::vector<View> rows{
        ui::textStyle(ui::QFText(loc::QFString::Menu::UseHint()), ui::TextStyle::title),
        ui::textStyle(ui::QFText(loc::QFString::WordGame::Hint::RevealLetter()), ui::TextStyle::bodyLight)
            .multilineTextAlignment(host::TextAlignment::center),
        ui::LabelDataTabel(
            WordGameSummaryText::hintRows(content.hintRevealTimes, content.usedHints, content.availableHints),
            ":"),
        ui::textStyle(ui::QFText(loc::QFString::WordGame::Hint::LowerScore()), ui::TextStyle::bodyLight)
            .multilineTextAlignment(host::TextAlignment::center),
    };
    const auto used = content.usedHints;
    if (used >= 0 && used < static_cast<std::int64_t>(content.hintRevealTimes.size()))
        rows.push_back(
            WordGameUseHintButton(content.hintRevealTimes[static_cast<std::size_t>(used)], dependencies)
                .padding(Edges(Edge::leading) | Edge::trailing, 10));
    auto send = dependencies->sendEvent;
    View panel = ui::BottomPanel(
        WordGameIcon(), VStack(HorizontalAlignment::center, 30, std::move(rows)).padding(10),
        [send] { send(Event{Event::gameEvent{WordGameUIEvent::dismissMenu}}); },
        // Three rows and a button: the panel rises as far as they need.
        true);
    FrameBounds bounds;
    bounds.maxWidth = 800;
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(panel.frame(bounds)))
        .accessibilityIdentifier("wordgame.hintPanel");
}

} // namespace wordgame
