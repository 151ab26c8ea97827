// The daily start behind the main menu's play button: whether today's puzzle is done, resuming or
// starting it, and the week's achievement. Database work: callers run it on a worker.
#include "games/wordgame/screens/WordGameMainMenu.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"

#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "host/async/RunOnWorker.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <variant>

namespace wordgame {

using Event = platform::GameMenuUiEvent<WordGame>;

namespace {

void log(const std::string& message) {
    platform::logGameMessage("[WORDGAME] - " + message, platform::SessionType::wordGame);
}

// The start event, and for a puzzle started anew the streaks it makes (told to analytics).
struct DailyStart {
    Event event;
    std::optional<WordgameIngameAnalyticsEvent> streak;
    Configuration configuration;
};

// The streaks of the language with today counted as played; nothing when either cannot be read.
std::optional<WordgameIngameAnalyticsEvent> streakWithToday(const platform::AppDatabase& database,
                                                            Language language) {
    const auto longest = WordGameDatabaseStatistics::longestStreakCountingToday(database, language);
    const auto current = WordGameDatabaseStatistics::currentStreakCountingToday(database, language);
    if (!longest || !current)
        return std::nullopt;
    return WordgameIngameAnalyticsEvent{WordgameIngameAnalyticsEvent::updateStreak{*current, *longest}};
}

// Today's start, or why today's puzzle cannot be read.
std::variant<DailyStart, std::string> startOrFailure(const WordGameMenuContext& context) {
    const Language language = context.dependencies.configService->loadConfiguration().language;
    const auto today = platform::DailyPeriods::dayNumber(context.now());
    if (auto saved = context.dependencies.saveService->load(SaveSlot::daily(language));
        saved && saved->configuration.dayNumber() == today && saved->data.language() == language)
        return DailyStart{Event{Event::startGame{saved->configuration, saved->data, saved->playerSlots}},
                          std::nullopt, saved->configuration};
    Configuration configuration = dailyConfiguration(language, context.now());
    std::optional<CreateMessage> start;
    try {
        start = WordGameDailyPuzzles::startState(language, configuration.dayNumber());
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    auto streak = streakWithToday(context.appDatabase, language);
    if (context.achievements &&
        WordGameMenu::playedEveryOtherDayThisWeek(context.appDatabase, language, configuration.dayNumber()))
        context.achievements->report(platform::AchievementIdentifier::wordGamePlayEveryDayWeek, 1);
    Event event{Event::startGame{
        configuration, std::move(*start), {platform::PlayerSlotState<WordGame>::localSingleplayer()}}};
    return DailyStart{std::move(event), std::move(streak), configuration};
}

Event reported(DailyStart start, const WordGameMenuContext& context) {
    if (start.streak && context.trackIngameEvent)
        context.trackIngameEvent(*start.streak, start.configuration);
    return std::move(start.event);
}

} // namespace

bool WordGameMenu::hasFinishedDaily(const WordGameMenuContext& context) {
    const Language language = context.dependencies.configService->loadConfiguration().language;
    const auto today = platform::DailyPeriods::dayNumber(context.now());
    return WordGameDatabaseStatistics::hasPlayedDay(context.appDatabase, language, today).value_or(false);
}

bool WordGameMenu::playedEveryOtherDayThisWeek(const platform::AppDatabase& database, Language language,
                                               std::int64_t today) {
    const auto week = WordGameDatabaseStatistics::weeklyStatistics(database, today, language);
    if (week.days.empty())
        return false;
    return std::all_of(week.days.begin(), week.days.end(), [today](const auto& day) {
        return day.dayNumber == today ||
               std::holds_alternative<WordGameWeeklyStatistics::DayStatistics::played>(day.value);
    });
}

std::optional<Event> WordGameMenu::dailyStart(const WordGameMenuContext& context) {
    auto start = startOrFailure(context);
    if (auto* daily = std::get_if<DailyStart>(&start))
        return reported(std::move(*daily), context);
    // The caller says that the game cannot open, and logs it.
    log("today's puzzle cannot be read: " + std::get<std::string>(start));
    return std::nullopt;
}

host::Task<void> WordGameMenu::playDaily(WordGameMenuContext context) {
    auto send = context.dependencies.sendEvent;
    const auto job = [context] {
        return startOrFailure(context);
    };
    auto start = co_await host::runOnWorker(job);
    if (auto* daily = std::get_if<DailyStart>(&start)) {
        // The streaks are told before the game starts.
        send(reported(std::move(*daily), context));
        co_return;
    }
    logCannotOpen("today's puzzle", std::get<std::string>(start));
    if (context.cannotOpen)
        context.cannotOpen(puzzleDatabaseFile);
}

} // namespace wordgame
