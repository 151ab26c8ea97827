/*
 * Checks what the window's lifecycle events do to the analytics session and the sound engine. The
 * fixture builds the services and takes from them one handler, which the tests call with the
 * events a window would send. Time passes only when a test adds to the clock, so durations are
 * exact, and the outcome is read from the session itself or from the JSON of the recorded events.
 */
#include "app/AppLifecycle.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"

#include "host/audio/AudioEngine.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/storage/KeyValueStore.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Kind = host::LifecycleEvent::Kind;

// The process's services as far as the window's lifecycle reaches them: an analytics session
// over a recording service and a clock the test moves. No sound and no loaders.
struct LifecycleFixture : ::testing::Test {
    // The folder and the loop come first because members are destroyed in reverse order: the
    // analytics session and the services, which are built over them, go before they do.
    analyticstest::TempFolder folder;
    host::TestMainLoop loop;
    double clock = 36000; // 10:00:00
    std::shared_ptr<analyticstest::RecordingService> service =
        std::make_shared<analyticstest::RecordingService>();
    std::shared_ptr<platform::AnalyticsSessionContext> analytics;
    ProcessServices services;
    std::function<void(Kind)> follow;

    LifecycleFixture() {
        auto environment = analyticstest::fixedEnvironment(folder.path, &loop.loop());
        // The session reads the fixture's clock at the time of each call, so adding to the clock
        // is enough to move its time.
        environment.now = [this] {
            return host::Date::fromUnixSeconds(clock);
        };
        analytics = platform::AnalyticsSessionContext::create(service, environment);
        services.later = MadeLater<ServicesAfterFirstScreen>([this] {
            ServicesAfterFirstScreen later;
            later.analytics = analytics;
            return later;
        });
        // Made at once, so that the handler finds a session; the handler does not make one itself.
        services.later.make();
        follow = lifecycleHandler(services);
    }

    // The window minimised for `seconds`, then restored, as the window's events report it.
    void awayFor(double seconds) {
        follow(Kind::willResignActive);
        follow(Kind::enteredBackground);
        clock += seconds;
        follow(Kind::becameActive);
    }

    // The session_end events recorded so far, oldest first; other events are passed over.
    std::vector<nlohmann::json> sessionEnds() const {
        std::vector<nlohmann::json> ends;
        for (std::size_t i = 0; i < service->records.size(); ++i) {
            if (auto json = service->json(i); json["event_name"] == "session_end")
                ends.push_back(json);
        }
        return ends;
    }
};

TEST_F(LifecycleFixture, AWindowMinimisedForMoreThanFiveMinutesBeginsANewAnalyticsSession) {
    const auto first = analytics->sessionId();
    // Exactly 300 seconds away still keeps the session; 301 below is the first whole second that
    // ends it.
    awayFor(300);
    EXPECT_TRUE(sessionEnds().empty());
    EXPECT_EQ(analytics->sessionId(), first);

    clock += 40;
    awayFor(301);
    const auto ends = sessionEnds();
    ASSERT_EQ(ends.size(), 1u);
    // The end is reported under the old session's id, although it is only seen once the window is
    // back.
    EXPECT_EQ(ends[0]["session_id"], first);
    EXPECT_NE(analytics->sessionId(), first);
}

TEST_F(LifecycleFixture, TimeAwayIsNotCountedAsTimeInTheSession) {
    clock += 20;
    awayFor(100);
    clock += 30;
    follow(Kind::enteredBackground);
    // Asked 1000 seconds into the second absence, the total is still 20 + 30 = 50: neither the 100
    // seconds away before nor the time since the window left counts.
    EXPECT_EQ(analytics->sessionActive().totalOnTime(host::Date::fromUnixSeconds(clock + 1000)), 50);
    // 400 seconds is past the five minutes, so the return ends the session and its duration can be
    // read from the event.
    clock += 400;
    follow(Kind::becameActive);
    const auto ends = sessionEnds();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["session_duration"], 50);
}

TEST_F(LifecycleFixture, AnAnalyticsSessionNotYetMadeIsNotMadeByTheWindow) {
    ProcessServices early;
    bool made = false;
    early.later = MadeLater<ServicesAfterFirstScreen>([&made] {
        made = true;
        return ServicesAfterFirstScreen{};
    });
    auto followEarly = lifecycleHandler(early);
    followEarly(Kind::enteredBackground);
    followEarly(Kind::becameActive);
    EXPECT_FALSE(made);
}

// The sound stops as soon as the window stops being the active one, and comes back with it.
TEST_F(LifecycleFixture, TheSoundEnginePausesWhenTheWindowResignsAndRunsAgainWhenItIsActive) {
    auto output = std::make_shared<host::ClockAudioOutput>(loop.loop(), false);
    auto settings = std::make_shared<platform::AppSettings>(
        std::make_shared<host::KeyValueStore>(folder.path / "defaults.json"), &loop.loop());
    services.audioEngine = platform::AudioEnginePlayer::make(
        std::make_unique<host::AudioEngine>(output, loop.loop()), settings, loop.loop());
    // The fixture's handler was made while there was no sound engine, so a new one is taken now
    // that the services have it.
    follow = lifecycleHandler(services);
    ASSERT_TRUE(services.audioEngine->ensureEngineRunning());

    follow(Kind::willResignActive);
    EXPECT_FALSE(services.audioEngine->engine().isRunning());
    // Going to the background after resigning must leave the paused engine paused.
    follow(Kind::enteredBackground);
    EXPECT_FALSE(services.audioEngine->engine().isRunning());
    follow(Kind::becameActive);
    EXPECT_TRUE(services.audioEngine->engine().isRunning());
    services.audioEngine->shutDown();
}

} // namespace
} // namespace app
