#include "games/wordgame/screens/WordGameAssets.hpp"
#include "uicomponents/tests/PictureChecks.hpp"
#include "games/wordgame/screens/DaySummaryView.hpp"
#include "games/wordgame/screens/WordGameMainMenu.hpp"
#include "games/wordgame/screens/WordGameStatisticsUI.hpp"
#include "games/wordgame/stats/tests/StatisticsFixture.hpp"

#include "games/wordgame/rules/WordGameStartStates.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"
#include "localizations/Localizations.hpp"
#include "uicomponents/tests/LabelRowsTesting.hpp"
#include "uicomponents/CardNavigation.hpp"
#include "uicomponents/Contrast.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "platform/contract/StoreNotices.hpp"
#include "platform/foundation/DailyPeriods.hpp"

#include "host/async/MainLoop.hpp"
#include "platform/assets/tests/TemporaryResources.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unistd.h>

namespace wordgame {
namespace {

using testing::StatisticsTest;

using ui::testing::rowValues;

struct WordGameScreensStatistics : StatisticsTest {
    WordGameScreensStatistics() { loc::installLocalizations(); }
    ~WordGameScreensStatistics() override { platform::installQFStringLocalizer(nullptr); }
};

// A language never played shows zeros and "-", but still the words found in other languages;
// a database that cannot be read shows no header and zeros.
TEST_F(WordGameScreensStatistics, TheFiguresOfALanguageWithoutMatchesAndOfNoDatabase) {
    open();
    setToday(20250);
    addMatch(20249, Language::german, 8, {{"haus", true}, {"maus", true}, {"laus", false}});
    const auto figures = WordGameStatisticsFigures::load(database, Language::americanEnglish, 20250);
    EXPECT_EQ(rowValues(figures.header), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(rowValues(figures.highlights), (std::vector<std::string>{"-", "0", "0", "0", "2"}));
    ASSERT_TRUE(figures.thisWeek);
    ASSERT_TRUE(figures.lastWeek);
    EXPECT_EQ(figures.thisWeek->size(), 7u);

    const auto german = WordGameStatisticsFigures::load(database, Language::german, 20250);
    EXPECT_EQ(rowValues(german.header)[0], "1");
    EXPECT_EQ(rowValues(german.highlights), (std::vector<std::string>{"HAUS", "1", "0", "0", "2"}));

    const auto none = WordGameStatisticsFigures::load(platform::AppDatabase{}, Language::german, 20250);
    EXPECT_TRUE(none.header.empty());
    EXPECT_EQ(rowValues(none.highlights), (std::vector<std::string>{"-", "0", "0", "0", "0"}));
}

TEST_F(WordGameScreensStatistics, YesterdaysAnswersSortShorterWordsFirstAndMarkTheMissedOnes) {
    EXPECT_EQ(DaySummary::sorted({"plane", "pane", "apple", "planet", "\u00e4pfel", "zeal"}),
              (std::vector<std::string>{"pane", "zeal", "apple", "plane", "\u00e4pfel", "planet"}));
    open();
    const auto summary = DaySummary::of(Language::americanEnglish, 20249);
    ASSERT_TRUE(summary);
    ASSERT_GE(summary->allWords.size(), 3u);
    EXPECT_FALSE(DaySummaryResult::read(database, *summary)) << "nothing stored for the day";
    // Found words stored in another case still count, and so does a found word the puzzle lacks.
    addMatch(20249, Language::americanEnglish, 2,
             {{host::uppercased(summary->allWords[1], host::Locale::current()), true}, {"zzzz", true}});
    const auto result = DaySummaryResult::read(database, *summary);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->foundWordsCount, 2);
    EXPECT_EQ(result->highestLevel, wordgamecore::LevelType::movingUp);
    ASSERT_EQ(result->missed.size(), summary->allWords.size());
    EXPECT_TRUE(result->missed[0]);
    EXPECT_FALSE(result->missed[1]);
    EXPECT_EQ(result->levelLine(40), "Adept \U0001F539 2 of 40 words found");
}

// Today's saved puzzle resumes with its own seats and tells no streaks; one of another day stays
// stored and today's starts anew, with one seat, after telling the streaks with today counted
// (1 and 1 for a language never played: today counts as played in both).
TEST_F(WordGameScreensStatistics, PlayingTheDailyResumesOnlyTodaysSavedPuzzle) {
    open();
    struct Saves {
        std::optional<platform::RestoredGameState<WordGame>> saved;
        bool hasSave(const SaveSlot&) const { return saved.has_value(); }
        std::optional<platform::RestoredGameState<WordGame>> load(const SaveSlot& slot) const {
            return slot == SaveSlot::daily(Language::german) ? saved : std::nullopt;
        }
        void remove(const SaveSlot&) {}
    };
    struct Configurations : platform::MockConfigService<WordGame> {
        Configuration loadConfiguration() const { return dailyConfiguration(Language::german); }
    };
    const host::Date now = platform::DailyPeriods::dayStart(20250).addingTimeInterval(3600);
    for (const std::int64_t savedDay : {20250, 20249}) {
        SCOPED_TRACE(savedDay);
        auto saves = std::make_shared<Saves>();
        platform::RestoredGameState<WordGame> saved;
        saved.configuration = dailyConfiguration(Language::german);
        saved.configuration.gameMode = GameMode::dailyOf(savedDay);
        saved.data = WordGameDailyPuzzles::startState(Language::german, savedDay);
        saved.playerSlots = {platform::PlayerSlotState<WordGame>::localSingleplayer()};
        saves->saved = saved;
        WordGameMenuContext context;
        context.dependencies =
            platform::GameMenuUIDependencies<WordGame>::over(saves, std::make_shared<Configurations>());
        context.appDatabase = database;
        context.now = [now] {
            return now;
        };
        std::vector<WordgameIngameAnalyticsEvent> told;
        context.trackIngameEvent = [&told](const WordgameIngameAnalyticsEvent& event, const Configuration&) {
            told.push_back(event);
        };
        const auto event = WordGameMenu::dailyStart(context);
        ASSERT_TRUE(event);
        if (savedDay == 20250) {
            EXPECT_TRUE(told.empty());
        } else {
            ASSERT_EQ(told.size(), 1u);
            const auto* streak = std::get_if<WordgameIngameAnalyticsEvent::updateStreak>(&told[0].value);
            ASSERT_TRUE(streak);
            // Never played before: today alone is the current streak, and no longest one yet.
            EXPECT_EQ(streak->currentStreak, 1);
            EXPECT_EQ(streak->totalStreak, 0);
        }
        const auto& start = std::get<platform::GameMenuUiEvent<WordGame>::startGame>(event->value);
        EXPECT_EQ(start.config.dayNumber(), 20250);
        EXPECT_EQ(start.config.language, Language::german);
        EXPECT_EQ(start.initialPlayerSlots.size(), 1u);
        EXPECT_EQ(start.state == saved.data, savedDay == 20250);
    }
}

// Today's save cannot be read. With today's match stored, the day goes on from it (its words
// found, points and hints), never afresh over it; without one, a save written today is kept and
// the player told, and one written on an earlier day gives way to today's puzzle.
TEST_F(WordGameScreensStatistics, AnUnreadableSaveOfTodayNeverStartsTheDayAfresh) {
    open();
    setToday(20250);
    struct UnreadableSaves {
        std::optional<host::Date> written;
        bool hasSave(const SaveSlot&) const { return true; }
        std::optional<platform::RestoredGameState<WordGame>> load(const SaveSlot&) const {
            return std::nullopt;
        }
        std::optional<host::Date> savedAt(const SaveSlot&) const { return written; }
        void remove(const SaveSlot&) {}
    };
    struct Configurations : platform::MockConfigService<WordGame> {
        Configuration loadConfiguration() const { return dailyConfiguration(Language::german); }
    };
    const host::Date now = platform::DailyPeriods::dayStart(20250).addingTimeInterval(7200);
    // The day as played so far: three words found, one hint used.
    CreateMessage played = WordGameDailyPuzzles::startState(Language::german, 20250);
    std::visit(
        [](auto& payload) {
            auto& state = payload._0;
            std::vector<typename decltype(state.foundWords)::value_type> found(
                state.scoringWords.begin(), std::next(state.scoringWords.begin(), 3));
            std::int64_t points = 0;
            for (const auto& word : found)
                points += word.score();
            state = std::decay_t<decltype(state)>::fromStoredFields(
                state.scoringWords, state.mustUseLetters, state.normalLetters, {}, found, points,
                state.levels, state.hintRevealTimes, 1, std::nullopt);
        },
        played.value);
    const auto playedState = played.allLanguageState();

    struct Case {
        const char* name;
        bool matchStored;
        std::optional<host::Date> written;
        bool starts;
    };
    const Case cases[] = {
        {"today's match stored", true, now, true},
        {"no match, written today", false, now, false},
        {"no match, written at an unknown time", false, std::nullopt, false},
        {"no match, written yesterday", false, now.addingTimeInterval(-86400), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM wordgameWords");
        execute("DELETE FROM wordgameMatches");
        auto configuration = dailyConfiguration(Language::german, now);
        if (c.matchStored)
            WordGameDatabaseStatistics::writeMatch(played, configuration, database);
        auto saves = std::make_shared<UnreadableSaves>();
        saves->written = c.written;
        WordGameMenuContext context;
        context.dependencies =
            platform::GameMenuUIDependencies<WordGame>::over(saves, std::make_shared<Configurations>());
        int told = 0;
        context.dependencies.tellUnreadableSave = [&told] {
            ++told;
        };
        context.appDatabase = database;
        context.now = [now] {
            return now;
        };
        (void)platform::takeStoreNotices(); // nothing left from a case before
        const auto event = WordGameMenu::dailyStart(context);
        EXPECT_EQ(event.has_value(), c.starts);
        EXPECT_EQ(told, c.starts ? 0 : 1);
        // A day mended from its stored match has lost what only the save held: the game list
        // tells the player so.
        const auto notices = platform::takeStoreNotices();
        EXPECT_EQ(std::count(notices.begin(), notices.end(), platform::StoreNotice::savedPuzzleRebuilt),
                  c.matchStored ? 1 : 0);
        if (!event)
            continue;
        const auto state =
            std::get<platform::GameMenuUiEvent<WordGame>::startGame>(event->value).state.allLanguageState();
        if (c.matchStored) {
            EXPECT_EQ(
                std::set<std::string>(state.foundWordTexts.begin(), state.foundWordTexts.end()),
                std::set<std::string>(playedState.foundWordTexts.begin(), playedState.foundWordTexts.end()));
            EXPECT_EQ(state.points, playedState.points);
            EXPECT_EQ(state.usedHints, 1);
            EXPECT_EQ(state.highestLevel, playedState.highestLevel);
        } else {
            EXPECT_TRUE(state.foundWordTexts.empty());
        }
    }
}

// Today's save cannot be read and the day's stored match cannot be read either (a text where a
// number belongs): the broken row is an error in the log, nothing is mended from it, and a save
// written today is kept with the player told.
TEST_F(WordGameScreensStatistics, ABrokenStoredMatchUnderAnUnreadableSaveIsAnError) {
    open();
    setToday(20250);
    struct UnreadableSaves {
        host::Date written;
        bool hasSave(const SaveSlot&) const { return true; }
        std::optional<platform::RestoredGameState<WordGame>> load(const SaveSlot&) const {
            return std::nullopt;
        }
        std::optional<host::Date> savedAt(const SaveSlot&) const { return written; }
        void remove(const SaveSlot&) {}
    };
    struct Configurations : platform::MockConfigService<WordGame> {
        Configuration loadConfiguration() const { return dailyConfiguration(Language::german); }
    };
    const host::Date now = platform::DailyPeriods::dayStart(20250).addingTimeInterval(7200);
    struct Case {
        const char* name;
        const char* breakage;
    };
    const Case cases[] = {
        {"a text as the match's level", R"(UPDATE "wordgameMatches" SET "level" = 'genius')"},
        {"a text as a word's found flag", R"(UPDATE "wordgameWords" SET "found" = 'yes')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM wordgameWords");
        execute("DELETE FROM wordgameMatches");
        addMatch(20250, Language::german, 3, {{"haus", true}, {"maus", false}});
        execute(c.breakage);
        WordGameMenuContext context;
        context.dependencies = platform::GameMenuUIDependencies<WordGame>::over(
            std::make_shared<UnreadableSaves>(UnreadableSaves{now}), std::make_shared<Configurations>());
        int told = 0;
        context.dependencies.tellUnreadableSave = [&told] {
            ++told;
        };
        context.appDatabase = database;
        context.now = [now] {
            return now;
        };
        (void)platform::takeStoreNotices();
        host::ScopedLogCapture log;
        EXPECT_FALSE(WordGameMenu::dailyStart(context));
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(platform::takeStoreNotices().empty());
        const auto records = log.sink().records();
        EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& record) {
            return record.level == host::LogLevel::error && record.category == "statistics";
        }));
    }
}

// Resources whose puzzle database is missing or damaged, in place of the real ones while it lives.
enum class Breakage { missing, damaged };
struct BrokenPuzzleDatabase {
    TemporaryResources resources;
    explicit BrokenPuzzleDatabase(Breakage breakage) {
        std::filesystem::create_directories(resources.path() / "wordgame");
        if (breakage == Breakage::damaged)
            std::ofstream(resources.path() / "wordgame" / "word_game_data.db")
                << "these bytes are no database";
    }
};
constexpr Breakage breakages[] = {Breakage::missing, Breakage::damaged};
std::string described(Breakage breakage) {
    return breakage == Breakage::missing ? "a missing puzzle database" : "a damaged puzzle database";
}

struct FixedLanguage : platform::MockConfigService<WordGame> {
    Configuration loadConfiguration() const { return dailyConfiguration(Language::americanEnglish); }
};
struct NoSaves {
    bool hasSave(const SaveSlot&) const { return false; }
    std::optional<platform::RestoredGameState<WordGame>> load(const SaveSlot&) const { return std::nullopt; }
    void remove(const SaveSlot&) {}
};

// The error lines that name the puzzle database's file.
std::size_t errorsNamingThePuzzleFile(host::ScopedLogCapture& log) {
    const auto records = log.sink().records();
    return static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [](const auto& record) {
        return record.level == host::LogLevel::error &&
               record.message.find("word_game_data.db") != std::string::npos;
    }));
}

// A puzzle database that cannot be read (missing or damaged) starts nothing, and says so to
// whoever shows the menu (the player hears that the puzzle cannot open) instead of a button that
// silently does nothing; the log has one error line with the file.
TEST_F(WordGameScreensStatistics, PlayingTheDailyFromABrokenPuzzleDatabaseSaysItCannotOpen) {
    open();
    for (const Breakage breakage : breakages) {
        SCOPED_TRACE(described(breakage));
        BrokenPuzzleDatabase broken(breakage);
        host::ScopedLogCapture log;

        host::MainLoop loop;
        host::MainLoopScope scope(loop);
        WordGameMenuContext context;
        context.dependencies = platform::GameMenuUIDependencies<WordGame>::over(
            std::make_shared<NoSaves>(), std::make_shared<FixedLanguage>());
        bool started = false;
        context.dependencies.sendEvent = [&started](platform::GameMenuUiEvent<WordGame>) {
            started = true;
        };
        context.appDatabase = database;
        std::optional<std::string> told;
        context.cannotOpen = [&told](const std::string& file) {
            told = file;
        };
        auto task = host::spawn([context] { return WordGameMenu::playDaily(context); });
        EXPECT_TRUE(loop.runUntil([&] { return task.isFinished(); }));

        EXPECT_FALSE(started);
        EXPECT_EQ(told, "word_game_data.db");
        EXPECT_EQ(errorsNamingThePuzzleFile(log), 1u);
    }
}

// Yesterday's answers from a puzzle database that is missing or damaged: the notice that the
// puzzle cannot open, not an empty answer page, and one error line with the file.
TEST_F(WordGameScreensStatistics, YesterdaysAnswersFromABrokenPuzzleDatabaseSayTheyCannotOpen) {
    open();
    for (const Breakage breakage : breakages) {
        SCOPED_TRACE(described(breakage));
        BrokenPuzzleDatabase broken(breakage);
        host::ScopedLogCapture log;
        host::TestMainLoop loop;

        WordGameMenuContext context;
        context.dependencies = platform::GameMenuUIDependencies<WordGame>::over(
            std::make_shared<NoSaves>(), std::make_shared<FixedLanguage>());
        context.appDatabase = database;
        std::optional<std::string> told;
        context.cannotOpen = [&told](const std::string& file) {
            told = file;
        };
        host::ui::ViewHost view(WordGameMainMenuView(context), {1280, 800});
        using namespace host::ui::testing;
        settle(view, loop, Workers::awaited);
        ASSERT_TRUE(tapAndSettle(view, loop, "wordgame.menu.yesterday", Workers::awaited)) << view.dumpTree();

        EXPECT_EQ(told, "word_game_data.db");
        EXPECT_FALSE(view.frameOf("wordgame.summary")) << "no empty answer page";
        EXPECT_EQ(errorsNamingThePuzzleFile(log), 1u);
    }
}

// Yesterday's German answers, with words found and missed, as the menu's answer page draws them:
// the missed words' light red, the must-use letters' teal and the card's light text all stand at
// 4.5:1 at the least against what lies under the word list.
TEST_F(WordGameScreensStatistics, YesterdaysAnswersReadOnTheirCard) {
    open();
    setToday(20250);
    const auto summary = DaySummary::of(Language::german, 20249);
    ASSERT_TRUE(summary);
    std::vector<std::pair<std::string, bool>> words;
    for (std::size_t i = 0; i < summary->allWords.size(); ++i)
        words.emplace_back(summary->allWords[i], i % 2 == 0);
    addMatch(20249, Language::german, 4, words);
    struct German : platform::MockConfigService<WordGame> {
        Configuration loadConfiguration() const { return dailyConfiguration(Language::german); }
    };
    host::TestMainLoop loop;
    WordGameMenuContext context;
    context.dependencies = platform::GameMenuUIDependencies<WordGame>::over(std::make_shared<NoSaves>(),
                                                                            std::make_shared<German>());
    context.appDatabase = database;
    context.now = [] {
        return platform::DailyPeriods::dayStart(20250).addingTimeInterval(3600);
    };
    host::ui::ViewHost view(WordGameMainMenuView(context), {1280, 800});
    using namespace host::ui::testing;
    settle(view, loop, Workers::awaited);
    ASSERT_TRUE(tapAndSettle(view, loop, "wordgame.menu.yesterday", Workers::awaited));
    ASSERT_TRUE(view.frameOf("wordgame.summary.level")) << "the stored result is shown";
    keepPicture(view, "wordgame-yesterdays-answers.png");
    const auto list = view.frameOf("wordgame.summary.words");
    ASSERT_TRUE(list);

    // What lies under the words: the commonest colour of the list's box.
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = static_cast<int>(list->y); y < static_cast<int>(list->y + list->height); ++y)
        for (int x = static_cast<int>(list->x); x < static_cast<int>(list->x + list->width); ++x) {
            const host::Rgba p = view.layer().pixel(x, y);
            ++counts[{static_cast<int>(p.r * 255), static_cast<int>(p.g * 255), static_cast<int>(p.b * 255)}];
        }
    const auto ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
    const host::Rgba under{std::get<0>(ground) / 255.0f, std::get<1>(ground) / 255.0f,
                           std::get<2>(ground) / 255.0f, 1.0f};
    const std::pair<const char*, host::Rgba> inks[] = {
        {"missed words", missedWordColor()},
        {"must-use letters", mustUseColor()},
        {"the card's text", host::Rgba{245.0f / 255, 236.0f / 255, 218.0f / 255, 1}},
    };
    for (const auto& [what, ink] : inks)
        EXPECT_GE(ui::contrastRatio(ink, under), ui::minimumTextContrast) << what;
}

// The player's language, for one test: the string tables are read again in it, and both are
// put back as they were at the end.
struct InLanguage {
    explicit InLanguage(const char* language) {
        if (const char* previous = std::getenv("PLAYDEN_LOCALE"))
            kept = previous;
        ::setenv("PLAYDEN_LOCALE", language, 1);
        loc::installLocalizations();
    }
    ~InLanguage() {
        if (kept)
            ::setenv("PLAYDEN_LOCALE", kept->c_str(), 1);
        else
            ::unsetenv("PLAYDEN_LOCALE");
        loc::installLocalizations();
    }
    std::optional<std::string> kept;
};

// Every statistics row is named as a title, with a capital, in English and in German.
TEST_F(WordGameScreensStatistics, EveryStatisticsRowStartsWithACapital) {
    open();
    setToday(20250);
    for (const char* language : {"en", "de"}) {
        InLanguage shown(language);
        const auto figures = WordGameStatisticsFigures::load(database, Language::german, 20250);
        auto rows = figures.header;
        rows.insert(rows.end(), figures.highlights.begin(), figures.highlights.end());
        for (const auto& row : rows) {
            const std::string name = row.name.at(0).description();
            ASSERT_FALSE(name.empty());
            const std::string first = host::graphemeClusters(name).front();
            EXPECT_EQ(host::uppercased(first, host::Locale::current()), first) << language << ": " << name;
        }
    }
}

// The keys on the answer page's cover spell a word of the player's language.
// The word game's five pictures ship in its own bundle; the daily page shows the first cover,
// the answer page the second.
TEST_F(WordGameScreensStatistics, ThePagesShowTheirCoversFromTheGamesBundle) {
    // Looked up afresh: tests before this one ran without the resources and cached the misses.
    host::ui::ImageCatalog::setResolver(nullptr);
    ui::testing::expectEveryPictureShips(WordGameAssets::all(), wordGameBundleName);
    open();
    setToday(20250);
    host::TestMainLoop loop;
    WordGameMenuContext context;
    context.dependencies = platform::GameMenuUIDependencies<WordGame>::over(
        std::make_shared<NoSaves>(), std::make_shared<platform::MockConfigService<WordGame>>());
    context.appDatabase = database;
    context.now = [] {
        return platform::DailyPeriods::dayStart(20250).addingTimeInterval(3600);
    };
    host::ui::ViewHost view(WordGameMainMenuView(context), {320, 560});
    using namespace host::ui::testing;
    const auto shows = [&view](const ui::ImageAsset& picture) {
        const auto bitmap = picture.bitmap();
        for (const auto& item : view.displayList())
            if (const auto* image = std::get_if<host::ui::draw::Image>(&item.op))
                if (bitmap && image->image.native() == bitmap->image.native())
                    return true; // filling the page's width, cut to it

        return false;
    };
    settle(view, loop, Workers::awaited);
    EXPECT_TRUE(shows(WordGameAssets::CoverImages::coverImage1)) << "the daily page";
    ASSERT_TRUE(tapAndSettle(view, loop, "wordgame.menu.yesterday", Workers::awaited));
    keepPicture(view, "wordgame-answers-cover.png");
    EXPECT_TRUE(shows(WordGameAssets::CoverImages::coverImage2)) << "the answer page";
}

// Days still to come are not played, so the week's achievement can come only on its last day.
TEST_F(WordGameScreensStatistics, TheWeeksAchievementNeedsEveryOtherDayPlayed) {
    open();
    // Day 20250 is a Wednesday; Monday is 20248 and Sunday 20254.
    for (std::int64_t day = 20248; day <= 20253; ++day)
        addMatch(day, Language::french, 1, {});
    setToday(20250);
    EXPECT_FALSE(WordGameMenu::playedEveryOtherDayThisWeek(database, Language::french, 20250))
        << "Thursday to Sunday are still to come";
    setToday(20254);
    EXPECT_TRUE(WordGameMenu::playedEveryOtherDayThisWeek(database, Language::french, 20254));
    EXPECT_FALSE(WordGameMenu::playedEveryOtherDayThisWeek(database, Language::italian, 20254));
    execute("DELETE FROM wordgameMatches WHERE dayNumber = 20249");
    EXPECT_FALSE(WordGameMenu::playedEveryOtherDayThisWeek(database, Language::french, 20254))
        << "Tuesday missed";
}

// Whether `inner` lies inside `outer`, give or take half a point.
bool holds(const host::ui::Rect& outer, const host::ui::Rect& inner) {
    return inner.minX() >= outer.minX() - 0.5 && inner.minY() >= outer.minY() - 0.5 &&
           inner.maxX() <= outer.maxX() + 0.5 && inner.maxY() <= outer.maxY() + 0.5;
}

// The menu's card as the table floats it, in a short window and in a large one: the close button
// stands inside the window at rest, and the last thing of each page (the play-together buttons
// under the daily page's, the word list of the answer page) is in view at rest or after turning
// the wheel over the card. Taller than a short window and not scrolling, the card stood
// centred past both its edges, its title bar above the window and its last buttons below it.
TEST_F(WordGameScreensStatistics, EveryPageOfTheMenuIsReachableInAShortWindow) {
    open();
    setToday(20250);
    addMatch(20249, Language::americanEnglish, 2, {});
    struct Case {
        host::Size window;
        const char* page; // the button that opens the page; none: the daily page
        const char* last;
        bool inViewAtRest;
        const char* language = "en";
    };
    // In a window as narrow as a phone's the card, cover and all, is no wider than the window.
    const Case cases[] = {
        {{640, 400}, nullptr, "test.playTogether.join", false},
        {{640, 400}, "wordgame.menu.yesterday", "wordgame.summary.words", false},
        {{1280, 800}, nullptr, "test.playTogether.join", true},
        {{320, 560}, nullptr, "test.playTogether.join", false, "de"},
        {{320, 560}, "wordgame.menu.yesterday", "wordgame.summary.words", false, "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.window.width)) + "x" +
                     std::to_string(static_cast<int>(c.window.height)) + " " +
                     (c.page ? c.page : "daily page") + " " + c.language);
        InLanguage shown(c.language);
        host::TestMainLoop loop;
        WordGameMenuContext context;
        context.dependencies = platform::GameMenuUIDependencies<WordGame>::over(
            std::make_shared<NoSaves>(), std::make_shared<FixedLanguage>());
        context.appDatabase = database;
        context.now = [] {
            return platform::DailyPeriods::dayStart(20250).addingTimeInterval(3600);
        };
        // Two buttons as tall as the table's hosting and joining ones.
        context.playTogether = [] {
            using namespace host::ui;
            return View(VStack(
                HorizontalAlignment::center, 20,
                {Button(Text("Host"), [] {}).frame(240, 56).accessibilityIdentifier("test.playTogether.host"),
                 Button(Text("Join"), [] {})
                     .frame(240, 56)
                     .accessibilityIdentifier("test.playTogether.join")}));
        };
        host::ui::ViewHost view(ui::cardNavigationFrame(WordGameMainMenuView(context)), c.window);
        using namespace host::ui::testing;
        settle(view, loop, Workers::awaited);
        const host::ui::Rect window{0, 0, c.window.width, c.window.height};
        const auto card = view.frameOf("cardNavigation");
        const auto close = view.frameOf("menu.close");
        ASSERT_TRUE(card && close);
        EXPECT_TRUE(holds(window, *card)) << "the card within the window";
        EXPECT_TRUE(holds(window, *close)) << "the close button in view at rest";
        // In view: inside the card, below its title bar.
        const auto inView = [&](const std::string& identifier) {
            const auto frame = view.frameOf(identifier);
            return frame && holds(*card, *frame) && frame->minY() >= close->maxY();
        };
        const auto wheelUntilInView = [&](const std::string& identifier) {
            for (int notch = 0; notch < 60 && !inView(identifier); ++notch) {
                host::ScrollEvent wheel;
                wheel.x = static_cast<float>(card->midX());
                wheel.y = static_cast<float>(card->midY());
                wheel.dy = 40;
                view.handle(wheel);
                view.render();
                loop.advance(0.1);
                view.render();
            }
            return inView(identifier);
        };
        if (c.page) {
            ASSERT_TRUE(wheelUntilInView(c.page));
            ASSERT_TRUE(tapAndSettle(view, loop, c.page, Workers::awaited));
            const auto back = view.frameOf("menu.back");
            ASSERT_TRUE(back);
            EXPECT_TRUE(holds(window, *back)) << "the back button in view on the opened page";
        }
        EXPECT_EQ(inView(c.last), c.inViewAtRest);
        EXPECT_TRUE(wheelUntilInView(c.last)) << "reachable by the wheel";
        const auto bar = view.frameOf(c.page ? "menu.back" : "menu.close");
        ASSERT_TRUE(bar);
        EXPECT_TRUE(holds(window, *bar)) << "the title bar stays while the page scrolls";
        keepPicture(view, "wordgame-menu-" + std::to_string(static_cast<int>(c.window.width)) +
                              (c.page ? "-answers" : "") + "-" + c.language + ".png");
    }
}

// The columns of the daily page's cover where a key cap shows (cream, or the must-use key's
// teal), each run of them with the highest and lowest row it reaches.
struct KeyCap {
    int left, right, top, bottom;
};
std::vector<KeyCap> keyCapsIn(const host::ImageSurface& layer, const host::ui::Rect& cover) {
    const auto isCap = [](const host::Rgba& p) {
        const bool cream = p.r > 0.55f && p.g > 0.52f && p.b > 0.45f && p.r >= p.b;
        const bool mustUse = p.r < 0.25f && p.g > 0.5f && p.b > 0.45f && p.g > p.r + 0.3f;
        return cream || mustUse;
    };
    std::vector<KeyCap> caps;
    std::optional<KeyCap> open;
    for (int x = static_cast<int>(cover.minX()); x < static_cast<int>(cover.maxX()); ++x) {
        int top = -1, bottom = -1;
        for (int y = static_cast<int>(cover.minY()); y < static_cast<int>(cover.maxY()); ++y)
            if (isCap(layer.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        if (top < 0) {
            if (open)
                caps.push_back(*open);
            open.reset();
        } else if (!open) {
            open = KeyCap{x, x, top, bottom};
        } else {
            *open = {open->left, x, std::min(open->top, top), std::max(open->bottom, bottom)};
        }
    }
    if (open)
        caps.push_back(*open);
    return caps;
}

// The daily page's cover shows its whole row of seven keys in a large window, in a narrow one
// and in a phone's: seven round caps side by side, none cut by the cover's edges or faded by its
// lower edge. Cut from the top, the cover showed only the keys' upper halves in the large window.
TEST_F(WordGameScreensStatistics, TheDailyCoverShowsItsWholeRowOfKeysAtEveryWindowSize) {
    host::ui::ImageCatalog::setResolver(nullptr);
    open();
    setToday(20250);
    for (const host::Size window : {host::Size{1280, 800}, host::Size{640, 800}, host::Size{320, 560}}) {
        const std::string name = std::to_string(static_cast<int>(window.width)) + "x" +
                                 std::to_string(static_cast<int>(window.height));
        SCOPED_TRACE(name);
        host::TestMainLoop loop;
        WordGameMenuContext context;
        context.dependencies = platform::GameMenuUIDependencies<WordGame>::over(
            std::make_shared<NoSaves>(), std::make_shared<FixedLanguage>());
        context.appDatabase = database;
        context.now = [] {
            return platform::DailyPeriods::dayStart(20250).addingTimeInterval(3600);
        };
        host::ui::ViewHost view(ui::cardNavigationFrame(WordGameMainMenuView(context)), window);
        using namespace host::ui::testing;
        settle(view, loop, Workers::awaited);
        keepPicture(view, "wordgame-menu-cover-" + name + ".png");
        const auto cover = view.frameOf("wordgame.menu.cover");
        ASSERT_TRUE(cover);
        const auto caps = keyCapsIn(view.layer(), *cover);
        ASSERT_EQ(caps.size(), 7u);
        const double unfaded = cover->minY() + 0.82 * cover->height;
        for (const KeyCap& cap : caps) {
            const int across = cap.right - cap.left + 1;
            const int down = cap.bottom - cap.top + 1;
            EXPECT_GE(across, 16) << "a key large enough to read its letter";
            EXPECT_NEAR(down, across, 0.12 * across) << "a round cap, not a cut one";
            EXPECT_GT(cap.left, cover->minX());
            EXPECT_LT(cap.right, cover->maxX() - 1);
            EXPECT_GT(cap.top, cover->minY());
            EXPECT_LT(cap.bottom, unfaded);
        }
    }
}

TEST(WordGameMenu, TheDropdownListsTheLanguagesByTheirEnglishNamesAndAChoiceKeepsOneSeat) {
    EXPECT_EQ(WordGameMenu::pickerLanguages(),
              (std::vector<Language>{Language::americanEnglish, Language::french, Language::german,
                                     Language::italian, Language::spanish, Language::swedish}));
    Configuration two = dailyConfiguration(Language::german);
    two.playerSlotCount = 2;
    const auto chosen = WordGameMenu::applied(two, {ConfigurationUpdate::language{Language::italian}});
    EXPECT_EQ(chosen.language, Language::italian);
    EXPECT_EQ(chosen.playerSlotCount, 1);
    EXPECT_EQ(chosen.gameMode, two.gameMode);
    EXPECT_EQ(WordGameMenu::applied(two, {ConfigurationUpdate::nothing{}}), two);
}

} // namespace
} // namespace wordgame
