/*
 * Turns a table anchor and its interface root in small time steps and checks the angles they
 * reach. The controller works out an angle from the seats and hands it to the anchor; the anchor
 * applies it at once or over ticks. Angles are radians about the vertical axis.
 */
#include "runner/TableAnchorController.hpp"
#include "runner/tests/RunnerTestSupport.hpp"

#include <gtest/gtest.h>

namespace runnertest {
namespace {

using runner::TableAnchor;

float yaw(const glm::quat& q) {
    return 2.0f * std::atan2(q.y, q.w);
}

struct AnchorFixture : ::testing::Test {
    host::TestMainLoop loop;
    AnalyticsFixture analytics{loop};
    std::shared_ptr<platform::UiRoot> ui = platform::UiRoot::make();
    std::shared_ptr<TableAnchor> anchor =
        std::make_shared<TableAnchor>(host::Entity::make(), ui, analytics.context, 1.0f, 1.0f);
    runner::TableAnchorController<TestGame> controller{anchor};
    // Steps of 0.05 s. The small margin keeps rounding in the sum from adding a step: 0.2 s is
    // four ticks.
    void tick(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            anchor->tick(0.05);
    }
};

TEST_F(AnchorFixture, NamesTheRootAndHangsAHiddenIndicatorOnceThePlaceIsSet) {
    EXPECT_EQ(anchor->anchor()->name(), "Table root");
    ASSERT_EQ(anchor->anchor()->children().size(), 1u);
    EXPECT_EQ(anchor->placementIndicator()->name(), "Placement Indicator");
    EXPECT_FLOAT_EQ(anchor->placementIndicator()->position().y, 0.001f);
    anchor->place();
    EXPECT_TRUE(anchor->placed());
    EXPECT_FALSE(anchor->placementIndicator()->isEnabled());
    EXPECT_EQ(anchor->dimensions(), glm::vec3(1, 0, 1));
}

// The angle is the local player's index over the number of seats, times a full turn: index 1 of 3
// gives about 2.094. Without a local player, or without seats, it is 0.
TEST_F(AnchorFixture, SeatAnglesSpreadSeatsOverTheTurnByIndex) {
    using platform::PlayerSlotOccupant;
    const auto me = PlayerSlotOccupant::localPlayer({});
    const auto them = PlayerSlotOccupant::remotePlayer({});
    const auto bot = PlayerSlotOccupant::ai(platform::AIColor::red);
    struct Case {
        std::vector<PlayerSlotOccupant> seats;
        float angle;
    } cases[] = {
        {{bot, me, them}, 1.0f / 3.0f * 3.1415925f * 2.0f},
        {{bot, them}, 0.0f},
        {{}, 0.0f},
    };
    for (const auto& c : cases) {
        controller.occupantsChanged(c.seats);
        EXPECT_FLOAT_EQ(anchor->localRotation(), c.angle);
    }
}

TEST_F(AnchorFixture, OrdinaryModeTurnsTheTableOverTheTurnTimeAndNeverMovesIt) {
    anchor->anchor()->setPosition({0.3f, 0.1f, 0});
    anchor->setLocalRotation(1.0f, true);
    tick(0.2);
    const float halfway = yaw(anchor->anchor()->orientation());
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.9f);
    // Brings the total to 0.5 s, by which time the turn must be complete.
    tick(0.3);
    EXPECT_NEAR(yaw(anchor->anchor()->orientation()), 1.0f, 1e-4);
    EXPECT_NEAR(yaw(ui->orientation()), 0.0f, 1e-4);
    EXPECT_EQ(anchor->anchor()->position(), glm::vec3(0.3f, 0.1f, 0));
}

TEST_F(AnchorFixture, ATurnWithoutAnimationHoldsAtOnceAndCutsShortATurnStillPlaying) {
    anchor->setLocalRotation(1.0f, false);
    EXPECT_NEAR(yaw(anchor->anchor()->orientation()), 1.0f, 1e-4) << "before any tick";
    anchor->setLocalRotation(2.0f, true);
    tick(0.1);
    anchor->setLocalRotation(0.5f, false);
    EXPECT_NEAR(yaw(anchor->anchor()->orientation()), 0.5f, 1e-4);
    tick(1.0);
    EXPECT_NEAR(yaw(anchor->anchor()->orientation()), 0.5f, 1e-4) << "the cut turn does not come back";
}

// Outside spatial mode the table stands at 0.5 + 1.0 = 1.5 and the interface at the forward 0.5.
// In spatial mode the table goes to 0 and the interface to -1.0, the local turn reversed.
TEST_F(AnchorFixture, SpatialModeIgnoresTheForwardTurnAndTurnsTheInterfaceBackAndReportsOnlyChanges) {
    anchor->setForwardRotation(0.5f);
    anchor->setLocalRotation(1.0f, false);
    tick(1.0);
    EXPECT_NEAR(yaw(anchor->anchor()->orientation()), 1.5f, 1e-4);
    EXPECT_NEAR(yaw(ui->orientation()), 0.5f, 1e-4);

    std::vector<bool> published;
    auto sub = anchor->isSpatialPublisher().sink([&](bool v) { published.push_back(v); });
    // Drops anything delivered on subscribing. Setting the same value twice is published twice but
    // adds one analytics record.
    published.clear();
    const auto before = analytics.service->records.size();
    anchor->setIsSpatial(true);
    anchor->setIsSpatial(true);
    tick(1.0);
    EXPECT_EQ(published, (std::vector<bool>{true, true}));
    EXPECT_EQ(analytics.service->records.size(), before + 1);
    EXPECT_NEAR(yaw(anchor->anchor()->orientation()), 0.0f, 1e-4);
    EXPECT_NEAR(yaw(ui->orientation()), -1.0f, 1e-4);
}

TEST_F(AnchorFixture, ATurnWithoutAnimationCompletesAtTheNextTick) {
    controller.rotateToSeat(platform::NetworkParticipant{7, {}, ""},
                            {platform::PlayerSlotState<TestGame>::empty(),
                             platform::PlayerSlotState<TestGame>::player(networkPlayer({7, {}, ""}))},
                            false);
    // Far too short for an animated turn to get anywhere. Seat 1 of 2 is half a turn, so the table
    // must already stand at pi.
    anchor->tick(0.001);
    EXPECT_NEAR(yaw(anchor->anchor()->orientation()), 3.1415925f, 1e-4);
}

} // namespace
} // namespace runnertest
