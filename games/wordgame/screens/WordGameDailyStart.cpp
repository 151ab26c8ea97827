// The daily start behind the main menu's play button: whether today's puzzle is done, resuming or
// starting it, and the week's achievement. Database work: callers run it on a worker.
#include "games/wordgame/screens/WordGameMainMenu.hpp"

#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "host/async/RunOnWorker.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace wordgame {

using Event = platform::GameMenuUiEvent<WordGame>;

namespace {

void log(const std::string& message) {
    platform::logGameMessage("[WORDGAME] - " + message, platform::SessionType::wordGame);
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
    const Language language = context.dependencies.configService->loadConfiguration().language;
    const auto today = platform::DailyPeriods::dayNumber(context.now());
    if (auto saved = context.dependencies.saveService->load(SaveSlot::daily(language));
        saved && saved->configuration.dayNumber() == today && saved->data.language() == language)
        return Event{Event::startGame{saved->configuration, saved->data, saved->playerSlots}};
    Configuration configuration = dailyConfiguration(language, context.now());
    std::optional<CreateMessage> start;
    try {
        start = WordGameDailyPuzzles::startState(language, configuration.dayNumber());
    } catch (const std::exception& error) {
        log(std::string("today's puzzle cannot be read: ") + error.what());
        return std::nullopt;
    }
    if (context.achievements &&
        playedEveryOtherDayThisWeek(context.appDatabase, language, configuration.dayNumber()))
        context.achievements->report(platform::AchievementIdentifier::wordGamePlayEveryDayWeek, 1);
    return Event{Event::startGame{
        configuration, std::move(*start), {platform::PlayerSlotState<WordGame>::localSingleplayer()}}};
}

host::Task<void> WordGameMenu::playDaily(WordGameMenuContext context) {
    auto send = context.dependencies.sendEvent;
    const auto job = [context] {
        return dailyStart(context);
    };
    auto event = co_await host::runOnWorker(job);
    if (event)
        send(std::move(*event));
    else if (context.cannotOpen)
        context.cannotOpen("word_game_data.db"); // the puzzle database; dailyStart logged why
}

} // namespace wordgame
