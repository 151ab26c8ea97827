#include "games/klondike/screens/KlondikeAssets.hpp"
#include "games/klondike/screens/KlondikeDailyStart.hpp"
#include "games/klondike/screens/KlondikeMainMenu.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "uicomponents/tests/PictureChecks.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using namespace host::ui;
using Event = platform::GameMenuUiEvent<Klondike>;
using Seat = platform::PlayerSlotState<Klondike>;
using Saved = platform::RestoredGameState<Klondike>;
using Theme = cards::CardAssetDatabase::Theme;

// The saved games of the two slots, as the menu reads them.
struct FakeSaves {
    std::optional<Saved> autoSave;
    std::optional<Saved> daily;
    // A game is saved in the custom slot that cannot be read.
    bool unreadable = false;
    // A game is saved in the daily slot that cannot be read, written then (nothing: unknown).
    bool unreadableDaily = false;
    std::optional<host::Date> dailyWritten;
    bool hasSave(const KlondikeGameSaveSlot& slot) const {
        return load(slot).has_value() || (unreadable && slot.slot != KlondikeSaveSlot::daily) ||
               (unreadableDaily && slot.slot == KlondikeSaveSlot::daily);
    }
    std::optional<host::Date> savedAt(const KlondikeGameSaveSlot& slot) const {
        return slot.slot == KlondikeSaveSlot::daily ? dailyWritten : std::nullopt;
    }
    std::optional<Saved> load(const KlondikeGameSaveSlot& slot) const {
        return slot.slot == KlondikeSaveSlot::daily ? daily : autoSave;
    }
    void remove(const KlondikeGameSaveSlot&) const {}
};

// The stored configuration, and every configuration stored.
struct FakeConfigurations {
    KlondikeGameConfiguration stored = Klondike::defaultConfiguration();
    std::vector<KlondikeGameConfiguration> writes;
    KlondikeGameConfiguration loadConfiguration() const { return stored; }
    void saveConfiguration(const KlondikeGameConfiguration& c) {
        stored = c;
        writes.push_back(c);
    }
    std::vector<Seat> loadPlayerSlots() const { return {Seat::localSingleplayer()}; }
    void savePlayerSlots(const std::vector<Seat>&) {}
};

struct KlondikeMainMenuTest : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<FakeSaves> saves = std::make_shared<FakeSaves>();
    std::shared_ptr<FakeConfigurations> configurations = std::make_shared<FakeConfigurations>();
    std::vector<Event> events;
    analyticstest::TempFolder folder;
    std::shared_ptr<analyticstest::RecordingService> recorded =
        std::make_shared<analyticstest::RecordingService>();
    std::shared_ptr<platform::AnalyticsSessionContext> analytics = platform::AnalyticsSessionContext::create(
        recorded, analyticstest::fixedEnvironment(folder.path, &loop.loop()));
    // The names of the events the menu reported, in order.
    std::vector<std::string> screens() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < recorded->records.size(); ++i)
            names.push_back(recorded->json(i)["event_name"]);
        return names;
    }
    // 2026-12-14 12:00 UTC: day 20801, a Monday.
    const host::Date now = platform::DailyPeriods::dayStart(20801).addingTimeInterval(4 * 3600);
    const std::int64_t today = 20801;

    KlondikeMainMenuTest() { loc::installLocalizations(); }
    ~KlondikeMainMenuTest() override { platform::installQFStringLocalizer(nullptr); }

    platform::GameMenuUIDependencies<Klondike> dependencies() {
        auto d = platform::GameMenuUIDependencies<Klondike>::over(saves, configurations);
        d.sendEvent = [this](Event e) {
            events.push_back(std::move(e));
        };
        d.analytics = std::make_shared<platform::GameMenuAnalytics<Klondike>>(analytics);
        return d;
    }
    const Event::startGame& onlyStart() const {
        EXPECT_EQ(events.size(), 1u);
        const auto* start = events.empty() ? nullptr : std::get_if<Event::startGame>(&events.back().value);
        if (!start)
            throw std::logic_error("no start was sent");
        return *start;
    }
    static Saved saved(KlondikeGameConfiguration configuration, std::int64_t seed) {
        Saved s;
        s.configuration = configuration;
        s.data = {KlondikeCreateSessionMessageData::newGame{host::UUID::random(), seed}};
        s.playerSlots = {Seat::localSingleplayer(), Seat::localSingleplayer()};
        return s;
    }
    static KlondikeGameConfiguration config(Theme theme, KlondikeGameMode mode, KlondikeDifficulty difficulty,
                                            KlondikeScoringSystem scoring, KlondikeSingleClickMode click) {
        return {theme, mode, difficulty, scoring, click};
    }
    // Settling waits for worker jobs too: the menu's data is read on one.
    void settle(ViewHost& view) {
        host::ui::testing::settle(view, loop, host::ui::testing::Workers::awaited);
    }
    bool tap(ViewHost& view, const std::string& id) {
        return host::ui::testing::tapAndSettle(view, loop, id, host::ui::testing::Workers::awaited);
    }
};

// The icon (daily menu, statistics, win screen, game tile), the box and the four covers ship in
// Klondike's own bundle.
TEST(KlondikePictures, EveryPictureShipsInTheGamesBundle) {
    ui::testing::expectEveryPictureShips(KlondikeAssets::all(), klondikeBundleName);
}

// A saved game that cannot be read is kept, and the custom page tells so in place of Resume, once
// a run rather than at every showing of the menu.
TEST_F(KlondikeMainMenuTest, AnUnreadableSaveIsToldOnceInPlaceOfResume) {
    saves->unreadable = true;
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        ViewHost view(KlondikeMainMenu::body({dependencies(), std::nullopt}), {800, 900});
        settle(view);
        ASSERT_TRUE(tap(view, "klondike.menu.custom"));
        EXPECT_FALSE(view.frameOf("klondike.menu.resume"));
        EXPECT_EQ(view.frameOf("klondike.menu.unreadableSave").has_value(), first);
    }
}

// Today's saved daily game resumes with its own settings and the local player alone; anything
// else in the daily slot (another day's game, a game that is no daily challenge) gives way to
// today's deal, with the stored theme and tap mode, one-card draw and standard scoring.
TEST_F(KlondikeMainMenuTest, TheDailyStartResumesTodaysGameOrDealsTodays) {
    configurations->stored =
        config(Theme::artsy, KlondikeGameMode::threeCardDraw, {KlondikeDifficulty::hard{}},
               KlondikeScoringSystem::none, KlondikeSingleClickMode::select);
    const KlondikeGameConfiguration todaysSave =
        config(Theme::classic, KlondikeGameMode::oneCardDraw, KlondikeDifficulty::makeDaily(today),
               KlondikeScoringSystem::standard, KlondikeSingleClickMode::autoMove);
    const KlondikeGameConfiguration newDaily =
        config(Theme::artsy, KlondikeGameMode::oneCardDraw, KlondikeDifficulty::makeDaily(today),
               KlondikeScoringSystem::standard, KlondikeSingleClickMode::select);
    KlondikeGameConfiguration yesterdays = todaysSave;
    yesterdays.initialDifficulty = KlondikeDifficulty::makeDaily(today - 1);
    KlondikeGameConfiguration notDaily = todaysSave;
    notDaily.initialDifficulty = {KlondikeDifficulty::easy{}};
    struct Case {
        const char* name;
        std::optional<Saved> daily;
        bool resumes;
    };
    const std::vector<Case> cases = {
        {"nothing saved", std::nullopt, false},
        {"today's game", saved(todaysSave, 777), true},
        {"yesterday's game", saved(yesterdays, 777), false},
        {"no daily game", saved(notDaily, 777), false},
    };
    const std::vector<std::int64_t> todaysSeeds =
        seedsFor(KlondikeDifficulty::makeDaily(today), KlondikeGameMode::oneCardDraw);
    ASSERT_EQ(todaysSeeds.size(), 1u);
    for (const Case& c : cases) {
        events.clear();
        saves->daily = c.daily;
        playDaily(dependencies(), now);
        const auto& start = onlyStart();
        EXPECT_EQ(start.initialPlayerSlots, (std::vector<Seat>{Seat::localSingleplayer()})) << c.name;
        if (c.resumes) {
            EXPECT_EQ(start.config, todaysSave) << c.name;
            EXPECT_EQ(start.state, c.daily->data) << c.name;
        } else {
            EXPECT_EQ(start.config, newDaily) << c.name;
            const auto* deal = std::get_if<KlondikeCreateSessionMessageData::newGame>(&start.state.value);
            ASSERT_NE(deal, nullptr) << c.name;
            EXPECT_EQ(deal->seed, todaysSeeds.front()) << c.name;
        }
    }
}

// A daily save that cannot be read and may be today's is kept: nothing is dealt over it (a
// fresh deal would be saved over it and the day recorded twice) and the player is told. One
// written on an earlier day holds no progress of today: today's deal starts.
TEST_F(KlondikeMainMenuTest, AnUnreadableDailySaveOfTodayIsKeptAndTold) {
    saves->unreadableDaily = true;
    struct Case {
        const char* name;
        std::optional<host::Date> written;
        bool deals;
    };
    const Case cases[] = {
        {"written today", now.addingTimeInterval(-600), false},
        {"written at an unknown time", std::nullopt, false},
        {"written yesterday", now.addingTimeInterval(-86400), true},
    };
    for (const Case& c : cases) {
        events.clear();
        saves->dailyWritten = c.written;
        int told = 0;
        auto d = dependencies();
        d.tellUnreadableSave = [&told] {
            ++told;
        };
        playDaily(d, now);
        EXPECT_EQ(events.size(), c.deals ? 1u : 0u) << c.name;
        EXPECT_EQ(told, c.deals ? 0 : 1) << c.name;
    }
}

// The daily button starts today's challenge; the custom page starts the configuration shown,
// which every change has stored already, and offers the saved game with the menu's seats.
TEST_F(KlondikeMainMenuTest, TheMenuStartsTheDailyAndCustomGames) {
    saves->autoSave =
        saved(config(Theme::bold, KlondikeGameMode::threeCardDraw, {KlondikeDifficulty::medium{}},
                     KlondikeScoringSystem::none, KlondikeSingleClickMode::select),
              4242);
    configurations->stored.initialDifficulty = {KlondikeDifficulty::hard{}};
    ViewHost view(KlondikeMainMenu::body({dependencies(), std::nullopt}), {800, 900});
    settle(view);

    const std::int64_t dayBefore = platform::DailyPeriods::dayNumber(host::Date::now());
    ASSERT_TRUE(tap(view, "klondike.menu.daily"));
    const std::int64_t dayAfter = platform::DailyPeriods::dayNumber(host::Date::now());
    const std::int64_t* day = onlyStart().config.initialDifficulty.dayNumber();
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(*day == dayBefore || *day == dayAfter);
    EXPECT_FALSE(view.frameOf("klondike.menu.multiplayer"))
        << "the root page offers the daily challenge and a custom game alone";
    events.clear();

    ASSERT_TRUE(tap(view, "klondike.menu.custom"));
    EXPECT_EQ(screens(), (std::vector<std::string>{"theme_settings_open"}));
    EXPECT_TRUE(view.frameOf("klondike.menu.resume"));
    ASSERT_TRUE(tap(view, "klondike.config.draw.threeCardDraw"));
    ASSERT_EQ(configurations->writes.size(), 1u);
    EXPECT_EQ(configurations->writes[0].gameMode, KlondikeGameMode::threeCardDraw);
    EXPECT_EQ(configurations->writes[0].initialDifficulty, KlondikeDifficulty{KlondikeDifficulty::hard{}});

    ASSERT_TRUE(tap(view, "klondike.menu.start"));
    EXPECT_EQ(onlyStart().config, configurations->stored);
    const auto* deal = std::get_if<KlondikeCreateSessionMessageData::newGame>(&onlyStart().state.value);
    ASSERT_NE(deal, nullptr);
    const auto hardThree = seedsFor({KlondikeDifficulty::hard{}}, KlondikeGameMode::threeCardDraw);
    EXPECT_NE(std::find(hardThree.begin(), hardThree.end(), deal->seed), hardThree.end());
    events.clear();

    ASSERT_TRUE(tap(view, "klondike.menu.resume"));
    EXPECT_EQ(onlyStart().config, saves->autoSave->configuration);
    EXPECT_EQ(onlyStart().state, saves->autoSave->data);
    EXPECT_EQ(onlyStart().initialPlayerSlots, (std::vector<Seat>{Seat::localSingleplayer()}));

    ASSERT_TRUE(tap(view, "klondike.menu.options"));
    EXPECT_TRUE(view.frameOf("klondike.config.tapMode"));
    EXPECT_EQ(screens().size(), 1u) << "the options page reports no screen";
}

// In the narrowest window the custom game's page keeps each row's label and options whole
// inside the window, the label on no more than two lines (never a word broken up).
TEST_F(KlondikeMainMenuTest, TheCustomPageFitsTheNarrowestWindow) {
    for (const host::Size size : {host::Size{320, 320}, host::Size{320, 700}}) {
        SCOPED_TRACE(size.height);
        // Framed as the application frames its menu cards: 16 points from the window's edges.
        ViewHost view(KlondikeMainMenu::body({dependencies(), std::nullopt}).padding(16), size);
        settle(view);
        // A menu taller than the window scrolls: the wheel brings the custom game's button into view.
        for (int notch = 0; notch < 40; ++notch) {
            const auto button = view.frameOf("klondike.menu.custom");
            ASSERT_TRUE(button);
            if (button->maxY() <= size.height)
                break;
            host::ScrollEvent wheel;
            wheel.x = static_cast<float>(size.width / 2);
            wheel.y = static_cast<float>(size.height / 2);
            wheel.dy = 40;
            view.handle(wheel);
            settle(view);
        }
        ASSERT_TRUE(tap(view, "klondike.menu.custom"));
        for (const std::string id : {"klondike.config.draw.label", "klondike.config.draw",
                                     "klondike.config.difficulty.label", "klondike.config.difficulty"}) {
            auto frame = view.frameOf(id);
            ASSERT_TRUE(frame) << id;
            EXPECT_GE(frame->x, 0.0) << id;
            EXPECT_LE(frame->maxX(), size.width) << id;
            EXPECT_LT(frame->height, 60.0) << id;
        }
    }
}

// In a 320 x 560 window the menu's title bar, with its close button, lies inside the window: the
// menu can be closed with the pointer, and what does not fit below scrolls.
TEST_F(KlondikeMainMenuTest, TheCloseButtonIsInsideANarrowWindow) {
    for (const host::Size size : {host::Size{320, 560}, host::Size{320, 320}}) {
        SCOPED_TRACE(size.height);
        ViewHost view(KlondikeMainMenu::body({dependencies(), std::nullopt}).padding(16), size);
        settle(view);
        const auto close = view.frameOf("menu.close");
        ASSERT_TRUE(close);
        EXPECT_GE(close->y, 0.0);
        EXPECT_LE(close->maxY(), size.height);
        EXPECT_GE(close->x, 0.0);
        EXPECT_LE(close->maxX(), size.width);
    }
}

// Without a saved game there is nothing to resume; a won daily challenge of today ticks the
// daily button, which still starts the daily challenge.
TEST_F(KlondikeMainMenuTest, TheMenuShowsTheSavedGameAndTheWonDailyOnlyWhenThereAreSuch) {
    auto database = platform::statisticsTestDatabase(
        [](host::DatabaseMigrator& migrator) { KlondikeDatabaseStatistics::registerMigrations(migrator); });
    {
        ViewHost view(KlondikeMainMenu::body({dependencies(), database}), {800, 900});
        settle(view);
        EXPECT_TRUE(view.frameOf("klondike.menu.daily"));
        EXPECT_FALSE(view.frameOf("klondike.menu.daily.done"));
        ASSERT_TRUE(tap(view, "klondike.menu.custom"));
        EXPECT_FALSE(view.frameOf("klondike.menu.resume"));
    }
    KlondikeDatabaseStatistics::createMockDailyMatches({host::Date::now()}, database);
    ViewHost view(KlondikeMainMenu::body({dependencies(), database}), {800, 900});
    settle(view);
    ASSERT_TRUE(tap(view, "klondike.menu.daily.done"));
    EXPECT_EQ(events.size(), 1u);
}

} // namespace
} // namespace klondike
