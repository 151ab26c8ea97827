// The daily start behind the main menu's play button: whether today's puzzle is done, resuming or
// starting it, and the week's achievement. Database work: callers run it on a worker.
#include "games/wordgame/screens/WordGameMainMenu.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"

#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"
#include "platform/contract/StoreNotices.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/ingame/UnreadableSave.hpp"

#include <algorithm>
#include <set>
#include <type_traits>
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

std::string upper(const std::string& text) {
    return host::uppercased(text, host::Locale::current());
}

// The day's start state with what its stored match holds: the words found, the points and the
// hints used. What the save held beyond that (the order the words were found in, a half-typed
// word, the hints' times) is gone with it.
CreateMessage rebuilt(CreateMessage start, const MatchWonStatistics& stored) {
    std::set<std::string> found;
    for (const std::string& word : stored.foundWords)
        found.insert(upper(word));
    std::visit(
        [&](auto& payload) {
            auto& state = payload._0;
            using State = std::decay_t<decltype(state)>;
            std::vector<typename decltype(state.foundWords)::value_type> words;
            for (const auto& word : state.scoringWords)
                if (found.contains(upper(word.text())))
                    words.push_back(word);
            state = State::fromStoredFields(state.scoringWords, state.mustUseLetters, state.normalLetters, {},
                                            std::move(words), std::max<std::int64_t>(stored.points, 0),
                                            state.levels, state.hintRevealTimes,
                                            std::max<std::int64_t>(stored.hintsUsed, 0), std::nullopt);
        },
        start.value);
    return start;
}

// A saved puzzle is there but cannot be read: nothing starts, and the player is told.
struct UnreadableSave {};
using Outcome = std::variant<DailyStart, std::string, UnreadableSave>;

// Today's puzzle when its save cannot be read: rebuilt from today's stored match, or afresh when
// the save was written on an earlier day; otherwise it may hold today's progress and is kept.
Outcome startOverUnreadableSave(const WordGameMenuContext& context, Language language, std::int64_t today) {
    const auto stored = context.appDatabase.readOr(
        [&](host::Database& db) {
            return WordGameDatabaseStatistics::matchWonStatistics(db, today, language);
        },
        [](const std::exception& error) {
            // A broken row leaves nothing to mend the day from: said as an error, as a save that
            // cannot be read is.
            platform::loggerFor(platform::LogCategory::statistics)
                .error(std::string("today's stored match cannot be read to mend its unreadable save: ") +
                       error.what());
        });
    const bool fromStoredMatch = stored && *stored;
    if (!fromStoredMatch &&
        platform::mayHoldDay<WordGame>(*context.dependencies.saveService, SaveSlot::daily(language), today)) {
        platform::loggerFor(platform::LogCategory::sessionCache)
            .error("today's saved puzzle cannot be read and no match of the day is stored; it is kept as "
                   "it is and nothing starts");
        return UnreadableSave{};
    }
    CreateMessage start;
    try {
        start = WordGameDailyPuzzles::startState(language, today);
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    if (fromStoredMatch) {
        log("today's saved puzzle cannot be read: the day goes on from its stored match, " +
            std::to_string((*stored)->foundWords.size()) + " words found");
        start = rebuilt(std::move(start), **stored);
        // What the save held beyond the stored match is gone: the player hears it once.
        platform::noteStoreNotice(platform::StoreNotice::savedPuzzleRebuilt);
    } else {
        log("the saved puzzle cannot be read and is of an earlier day: today's starts");
    }
    const Configuration configuration = dailyConfiguration(language, context.now());
    return DailyStart{Event{Event::startGame{configuration,
                                             std::move(start),
                                             {platform::PlayerSlotState<WordGame>::localSingleplayer()}}},
                      std::nullopt, configuration};
}

// Today's start, or why today's puzzle cannot be read.
Outcome startOrFailure(const WordGameMenuContext& context) {
    const Language language = context.dependencies.configService->loadConfiguration().language;
    const auto today = platform::DailyPeriods::dayNumber(context.now());
    const SaveSlot slot = SaveSlot::daily(language);
    const auto saved = context.dependencies.saveService->load(slot);
    if (saved && saved->configuration.dayNumber() == today && saved->data.language() == language)
        return DailyStart{Event{Event::startGame{saved->configuration, saved->data, saved->playerSlots}},
                          std::nullopt, saved->configuration};
    if (platform::isUnreadableSave<WordGame>(*context.dependencies.saveService, slot, saved.has_value()))
        return startOverUnreadableSave(context, language, today);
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
    if (std::holds_alternative<UnreadableSave>(start)) {
        context.dependencies.tellUnreadableSave();
        return std::nullopt;
    }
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
    if (std::holds_alternative<UnreadableSave>(start)) {
        context.dependencies.tellUnreadableSave();
        co_return;
    }
    logCannotOpen("today's puzzle", std::get<std::string>(start));
    if (context.cannotOpen)
        context.cannotOpen(puzzleDatabaseFile);
}

} // namespace wordgame
