/*
 * Checks which records the session context and its match contexts report, and with which fields.
 * Each test gets a fresh fixture: a session over temporary storage, a clock that moves when the
 * test adds to a number, and a service that keeps the records in order. The tests act on the
 * context, then read a record back as JSON by its position, so an added or dropped report shifts
 * the indexes that follow it.
 */
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using analyticstest::DailyGame;

struct ContextFixture : ::testing::Test {
    // The order of the members matters: settings is built from folder and loop, and the context,
    // declared last, is released before everything it was built from.
    analyticstest::TempFolder folder;
    host::TestMainLoop loop;
    double clock = 36000; // 10:00:00
    std::shared_ptr<AppSettings> settings = std::make_shared<AppSettings>(
        std::make_shared<host::KeyValueStore>(folder.path / "defaults.json"), &loop.loop());
    std::shared_ptr<analyticstest::RecordingService> service =
        std::make_shared<analyticstest::RecordingService>();
    std::shared_ptr<AnalyticsSessionContext> context;

    ContextFixture() {
        AnalyticsEnvironment environment;
        environment.settings = settings;
        environment.cloudStore = std::make_shared<host::CloudKeyValueStore>(folder.path / "cloud.json");
        environment.gameService = std::make_shared<host::FakeGameService>();
        // Reads the member at the time of the call, so adding to clock moves the session's time.
        environment.now = [this] {
            return host::Date::fromUnixSeconds(clock);
        };
        // Five hours west of Greenwich: -5 * 3600 = -18000.
        environment.timeZoneOffset = [](host::Date) {
            return -18000.0;
        };
        environment.deviceModel = "Linux";
        context = AnalyticsSessionContext::create(service, environment);
    }
};

TEST_F(ContextFixture, ABackgroundStayOfMoreThan300SecondsEndsTheSession) {
    const auto firstId = context->sessionId();
    context->scenePhaseChanged(AnalyticsSessionContext::ScenePhase::background);
    // Exactly 300 seconds is still the same session; the 301 seconds below are past the limit.
    clock += 300;
    context->scenePhaseChanged(AnalyticsSessionContext::ScenePhase::active);
    EXPECT_TRUE(service->records.empty());
    EXPECT_EQ(context->sessionId(), firstId);

    context->scenePhaseChanged(AnalyticsSessionContext::ScenePhase::background);
    clock += 301;
    context->scenePhaseChanged(AnalyticsSessionContext::ScenePhase::active);
    ASSERT_EQ(service->records.size(), 1u);
    const auto json = service->json(0);
    EXPECT_EQ(json["event_name"], "session_end");
    EXPECT_EQ(json["session_id"], firstId);
    // The clock moved by 601 seconds, all of it in the background, and none of that counts as
    // session time.
    EXPECT_EQ(json["session_duration"], 0);
    EXPECT_EQ(json["first_session_ever"], true);
    EXPECT_EQ(json["event_timezone_offset"], -18000);
    EXPECT_FALSE(json.contains("time_in_spatial"));
    EXPECT_NE(context->sessionId(), firstId);
    EXPECT_FALSE(settings->value(AppSettings::firstSessionEver()));
}

TEST_F(ContextFixture, TimeAccountsAddMatchedOnOffPairs) {
    ModeSwitchDuration account;
    // On from 0 to 10 gives 10 seconds and on from 20 to 25 gives 5, together 15. The repeated on
    // at 5 must not restart the first span, which would give 10, and the repeated off at 12 must
    // not stretch it.
    account.switchTo(true, host::Date::fromUnixSeconds(0));
    account.switchTo(true, host::Date::fromUnixSeconds(5));
    account.switchTo(false, host::Date::fromUnixSeconds(10));
    account.switchTo(false, host::Date::fromUnixSeconds(12));
    account.switchTo(true, host::Date::fromUnixSeconds(20));
    EXPECT_EQ(account.totalOnTime(host::Date::fromUnixSeconds(25)), 15);
    // No value before the first switch, then 0 rather than nothing, since the clock has not moved.
    EXPECT_FALSE(context->timeInSpatial());
    context->setSpatialPersona(true);
    EXPECT_EQ(context->timeInSpatial(), 0);
}

TEST_F(ContextFixture, MenuScreensBecomeTheirRecords) {
    context->trackScreenViewNA(AnalyticsScreen{AnalyticsScreen::rules{}});
    context->trackMenuEvent(AnalyticsScreen{AnalyticsScreen::settings{}}, "chess");
    // The template argument supplies the game_type, taken from DailyGame's metadata. The two calls
    // above have no such type: one writes "N/A", the other leaves the key out.
    context->trackScreenView<DailyGame>(
        AnalyticsScreen{AnalyticsScreen::multiplayer{Analytics::MatchType::asyncNativeUI}});
    context->trackScreenView<DailyGame>(AnalyticsScreen{AnalyticsScreen::multiplayerMenu{}});
    context->setVisionEnvironment(Analytics::EnvContext::volumeNoTable);
    ASSERT_EQ(service->records.size(), 5u);
    EXPECT_EQ(service->json(0)["event_name"], "rules_open");
    EXPECT_EQ(service->json(0)["game_type"], "N/A");
    EXPECT_EQ(service->json(1)["context"], "menu");
    EXPECT_FALSE(service->json(1).contains("game_type"));
    EXPECT_EQ(service->json(2)["match_type"], "asyncNativeUI");
    EXPECT_EQ(service->json(2)["game_type"], "dailygame");
    EXPECT_EQ(service->json(3)["match_type"], "multiplayer");
    EXPECT_EQ(service->json(4)["context"], "volumeNoTable");
    EXPECT_FALSE(service->json(4).contains("device"));
}

TEST_F(ContextFixture, MatchContextReportsStartEndAndRestart) {
    // One local player, two AIs and an empty seat: the start record must count 1 and 2 and leave
    // the empty seat out.
    std::vector<PlayerSlotState<DailyGame>> seats{
        PlayerSlotState<DailyGame>::localSingleplayer(),
        PlayerSlotState<DailyGame>::ai(EmberwickAIConfiguration::defaultValue(), AIColor::red),
        PlayerSlotState<DailyGame>::empty(),
        PlayerSlotState<DailyGame>::ai(EmberwickAIConfiguration::defaultValue(), AIColor::blue)};
    auto match = context->makeMatchContext<DailyGame>(analyticstest::DailyConfiguration{}, seats,
                                                      Analytics::Context::multiplayer);
    match->trackMatchStart();
    // Reported as 61: the fraction is cut off, not rounded.
    clock += 61.9;
    match->trackMatchEnd(Analytics::Result::win);
    // A match that has ended ignores a second end, so the result stays a win.
    match->trackMatchEnd(Analytics::Result::lose);
    ASSERT_EQ(service->records.size(), 2u);
    const auto start = service->json(0);
    EXPECT_EQ(start["players_from_start"], 1);
    EXPECT_EQ(start["ai_players"], 2);
    EXPECT_EQ(start["game_count"], 0);
    EXPECT_EQ(start["origin"], "multiplayer");
    EXPECT_EQ(start["theme"], "see-other");
    EXPECT_EQ(start["daily_config_theme"], "green");
    const auto end = service->json(1);
    EXPECT_EQ(end["game_duration"], 61);
    EXPECT_EQ(end["result"], "win");
    EXPECT_EQ(end["ai_players"], 0);
    EXPECT_TRUE(settings->value(AppSettings::hasSeenWinScreen()));
    EXPECT_EQ(context->gameCountForSession(), 1);

    // One record for the start and two for the restart: an end with the result "restart", then a
    // new start. With the two from before that makes five.
    match->trackMatchStart();
    match->trackRestart();
    ASSERT_EQ(service->records.size(), 5u);
    EXPECT_EQ(service->json(3)["game_mode"], "multiplayerRestart");
    EXPECT_EQ(service->json(3)["result"], "restart");
    EXPECT_EQ(service->json(4)["origin"], "multiplayerRestart");

    auto second = context->makeMatchContext<DailyGame>(analyticstest::DailyConfiguration{}, seats,
                                                       Analytics::Context::lobby);
    second->trackMatchStart();
    // Counts starts across the whole session and not per match context: the first start, the
    // second one and the restart came before.
    EXPECT_EQ(service->json(5)["game_count"], 3);
    second->trackLeave();
    EXPECT_EQ(service->records.size(), 6u);

    second->trackIngameEvent(analyticstest::DailyEvent{4});
    const auto ingame = service->json(6);
    EXPECT_EQ(ingame["event_name"], "ingame_event");
    EXPECT_EQ(ingame["ingame_daily_words_found"], 4);
    EXPECT_FALSE(ingame.contains("first_session_ever"));
}

TEST_F(ContextFixture, EndingWithoutAResultLeavesThePromptAlone) {
    auto match = context->makeMatchContext<DailyGame>(analyticstest::DailyConfiguration{}, {},
                                                      Analytics::Context::singleplayer);
    match->trackMatchStart();
    match->trackMatchEnd(Analytics::Result::disconnected);
    // A disconnect must not set the flag, while the draw below does; both matches use the same
    // context.
    EXPECT_FALSE(settings->value(AppSettings::hasSeenWinScreen()));
    match->trackMatchStart();
    match->trackMatchEnd(Analytics::Result::draw);
    EXPECT_TRUE(settings->value(AppSettings::hasSeenWinScreen()));
}

// The instance's hook reports while the runner holds the match's analytics, and neither keeps
// them alive nor reaches them after the runner lets go.
TEST_F(ContextFixture, MatchEndTrackerReportsOnlyWhileTheMatchIsHeld) {
    EXPECT_FALSE(matchEndTracker<DailyGame>(nullptr));
    auto match = context->makeMatchContext<DailyGame>(analyticstest::DailyConfiguration{}, {},
                                                      Analytics::Context::singleplayer);
    const auto track = matchEndTracker(match);
    match->trackMatchStart();
    track(Analytics::Result::win);
    ASSERT_EQ(service->records.size(), 2u);
    EXPECT_EQ(service->json(1)["result"], "win");

    // The tracker is still in scope here; if it held the match strongly, the weak pointer would
    // not expire after the reset.
    std::weak_ptr<AnalyticsMatchContext<DailyGame>> held = match;
    match.reset();
    EXPECT_TRUE(held.expired());
    track(Analytics::Result::lose);
    EXPECT_EQ(service->records.size(), 2u);
}

} // namespace
