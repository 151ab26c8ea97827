#include "host/session/InProcessSessionHub.hpp"
#include "platform/network/ShareplayNetwork.hpp"
#include "runner/tests/RunnerTestSupport.hpp"

#include <gtest/gtest.h>

namespace runnertest {
namespace {

using Network = platform::ShareplayNetwork<TestGame>;

// Two devices of one group session on the in-process hub, each seated.
struct TwoDevices : ::testing::Test {
    platform::testgame::TempHome home;
    host::TestMainLoop loop;
    AnalyticsFixture analytics{loop};
    std::shared_ptr<host::InProcessSessionHub> hub = host::InProcessSessionHub::create(3);
    std::shared_ptr<host::GroupSession> sessionA = hub->makeDevice(), sessionB = hub->makeDevice();
    std::shared_ptr<Network> a = Network::create(sessionA), b = Network::create(sessionB);
    std::optional<Session> deviceA, deviceB;

    TwoDevices() {
        hub->setAutomaticDelivery(true);
        loop.runUntilIdle();
        const auto seats =
            std::vector{platform::PlayerSlotState<TestGame>::player(networkPlayer(a->localParticipant())),
                        platform::PlayerSlotState<TestGame>::player(networkPlayer(b->localParticipant()))};
        deviceA.emplace(a, a->localParticipant(), seats, analytics.context);
        deviceB.emplace(b, a->localParticipant(), seats, analytics.context);
    }
    void settle() {
        for (int i = 0; i < 5; ++i)
            loop.advance(0.01);
    }
};

TEST_F(TwoDevices, LoadingWaitsForThePeerAndBothStartOnceItHasLoaded) {
    deviceA->startLoading();
    settle();
    EXPECT_FALSE(deviceA->loading->isFinished());
    EXPECT_EQ(deviceA->journal->count("make instance"), 0u);

    deviceB->startLoading();
    settle();
    ASSERT_TRUE(deviceA->loading->isFinished());
    ASSERT_TRUE(deviceB->loading->isFinished());
    EXPECT_TRUE(deviceA->loading->get().has_value());
    EXPECT_TRUE(deviceB->loading->get().has_value());
}

TEST_F(TwoDevices, APeerWhoLeavesWhileLoadingIsNoLongerAwaited) {
    deviceA->startLoading();
    settle();
    EXPECT_FALSE(deviceA->loading->isFinished());
    sessionB->leave();
    settle();
    ASSERT_TRUE(deviceA->loading->isFinished());
    EXPECT_TRUE(deviceA->loading->get().has_value());
}

TEST_F(TwoDevices, CancellingTheLoadingWaitDisconnectsAndBuildsNoGame) {
    deviceA->startLoading();
    settle();
    deviceA->loading->cancel();
    settle();
    ASSERT_TRUE(deviceA->loading->isFinished());
    EXPECT_FALSE(deviceA->loading->get().has_value());
    EXPECT_EQ(deviceA->journal->count("make instance"), 0u);
    EXPECT_TRUE(deviceA->events.empty());
    EXPECT_EQ(deviceA->scene->state(), Scene::State::none);
}

TEST_F(TwoDevices, ARestartFromTheSeatedPeerRestartsBothDevicesThroughTheArbitrator) {
    deviceA->startLoading();
    deviceB->startLoading();
    settle();
    auto data = TestGame::newGameCreationData({});
    data.turn = 1;
    deviceB->scene->handleInGameUiEvent({platform::InGameUiEvent<TestGame>::restart{data}});
    settle();
    auto stateOf = [](Session& s) {
        return std::dynamic_pointer_cast<RecordingInstance>(s.scene->runner()->instance)->state;
    };
    EXPECT_EQ(stateOf(*deviceA), data);
    EXPECT_EQ(stateOf(*deviceB), data);
}

// A game frames its camera from the table as it stands when it is built (a match restored in
// the middle frames it at once), so the table must already be turned to the local player's
// seat by then: also on a device that comes back into a running match and waits for nobody.
TEST_F(TwoDevices, EachGameIsBuiltOnATableAlreadyTurnedToItsPlayersSeat) {
    auto returning = Network::create(hub->makeDevice());
    loop.runUntilIdle();
    const auto seats = std::vector{
        platform::PlayerSlotState<TestGame>::player(networkPlayer(a->localParticipant())),
        platform::PlayerSlotState<TestGame>::player(networkPlayer(returning->localParticipant()))};
    Session resumed(returning, a->localParticipant(), seats, analytics.context, {}, true);
    struct Case {
        Session* device;
        float forward; // the world z of the table's forward: seat 0 faces +z, seat 1 the other way
    } cases[] = {{&*deviceA, 1.0f}, {&*deviceB, -1.0f}, {&resumed, -1.0f}};
    for (const auto& c : cases)
        c.device->startLoading();
    settle();
    for (const auto& c : cases) {
        ASSERT_TRUE(c.device->loading->isFinished());
        auto instance = std::dynamic_pointer_cast<RecordingInstance>(c.device->scene->runner()->instance);
        ASSERT_TRUE(instance);
        EXPECT_NEAR(instance->tableForwardWhenMade.z, c.forward, 1e-4);
    }
}

} // namespace
} // namespace runnertest
