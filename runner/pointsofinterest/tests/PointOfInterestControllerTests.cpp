/*
 * Checks how the points-of-interest registry picks its active point, tracks the local player's
 * seat and reports to its delegate. Points go in directly under an identifier or through the game
 * facade, which files them under its session type. A recording delegate stands at the far end, and
 * the tests compare its logs with what the registry itself answers. The delegate must be set
 * before the calls whose reports are to be counted.
 */
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include "host/reactive/PassthroughSubject.hpp"

#include <gtest/gtest.h>

using namespace runner;
using platform::SessionType;

namespace {

struct RecordingDelegate : PointOfInterestControllerDelegate {
    // One report of the active point; both fields are empty when no point is active.
    struct Change {
        std::optional<PointOfInterest> point;
        std::optional<PointOfInterestIdentifier> id;
    };
    std::vector<Change> changes;
    // The local player's seat, empty when there is none, then the number of seats.
    std::vector<std::pair<std::optional<std::int64_t>, std::int64_t>> slots;
    host::PassthroughSubject<host::Void> reloads;

    void activePointOfInterestChanged(const std::optional<PointOfInterest>& point,
                                      const std::optional<PointOfInterestIdentifier>& id) override {
        changes.push_back({point, id});
    }
    void activeSlotChanged(std::optional<std::int64_t> slot, std::int64_t count) override {
        slots.emplace_back(slot, count);
    }
    std::optional<float> cameraDistance(const PointOfInterest&, const host::Vec3&,
                                        const host::Vec3&) override {
        return 1.5f;
    }
    host::AnyPublisher<host::Void> frameWasReloaded() const override { return reloads.eraseToAnyPublisher(); }
};

// A different `x` gives a point the tests can tell from the default one.
PointOfInterest point(PointOfInterest::Priority priority = PointOfInterest::Priority::game, float x = 0) {
    return PointOfInterest({{x, 0, 0}}, priority, {0, 1, 1}, 0.2f, PointOfInterest::Perspective::normal,
                           PointOfInterest::Focus::average());
}

// GoogleTest builds this fixture anew for each test, so no point, seat or record carries over.
struct Registry : ::testing::Test {
    std::shared_ptr<PointOfInterestController> controller =
        std::make_shared<PointOfInterestController>(host::Entity::make("ui root"));
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    // Declared after `controller` because members are initialised in declaration order and this
    // one takes it.
    GamePointOfInterestController game{controller, SessionType::reversi};
};

TEST_F(Registry, AGameStoresReplacesAndRestoresItsPoint) {
    controller->setDelegate(delegate);
    ASSERT_EQ(delegate->changes.size(), 1u) << "a new delegate hears the state at once";
    EXPECT_FALSE(delegate->changes[0].id);

    const auto first = point();
    game.setPointOfInterest(first);
    ASSERT_EQ(delegate->changes.size(), 2u);
    EXPECT_EQ(delegate->changes[1].point, first);
    EXPECT_EQ(delegate->changes[1].id, PointOfInterestIdentifier::game(SessionType::reversi));

    // Moved to x = 1, so the check below can tell that the stored point was replaced though no
    // report was made.
    const auto second = point(PointOfInterest::Priority::game, 1);
    game.setPointOfInterest(second);
    EXPECT_EQ(delegate->changes.size(), 2u) << "the same identifier stays active: not told";
    EXPECT_EQ(controller->activePointOfInterest(), second);

    // Removal and the new set each make a report, taking the count from 2 to 4: first an empty
    // one, then `second`.
    game.removePointOfInterest();
    game.setPointOfInterest(second);
    ASSERT_EQ(delegate->changes.size(), 4u);
    EXPECT_FALSE(delegate->changes[2].point);
    EXPECT_FALSE(delegate->changes[2].id);
    EXPECT_EQ(delegate->changes[3].point, second);
}

TEST_F(Registry, PriorityThenAgeChoosesTheActivePoint) {
    controller->setPointOfInterest(PointOfInterestIdentifier::menu(1), point(PointOfInterest::Priority::ui));
    game.setPointOfInterest(point(PointOfInterest::Priority::game));
    EXPECT_EQ(controller->activePointOfInterestKey(), PointOfInterestIdentifier::menu(1))
        << "ui wins whatever the order";

    // A fresh registry, as the ui point in the fixture's one would outrank both of these.
    auto registry = std::make_shared<PointOfInterestController>(host::Entity::make());
    // The order of these two lines matters: age is taken from when a point is made.
    const auto older = point(PointOfInterest::Priority::other);
    const auto newer = point(PointOfInterest::Priority::other);
    // The newer point goes in first, so a choice by order of insertion would give the main menu
    // and fail the check.
    registry->setPointOfInterest(PointOfInterestIdentifier::mainMenu(), newer);
    registry->setPointOfInterest(PointOfInterestIdentifier::loadingSphere(), older);
    EXPECT_EQ(registry->activePointOfInterestKey(), PointOfInterestIdentifier::loadingSphere())
        << "the one created first";
}

TEST_F(Registry, SeatsReportTheLocalPlayer) {
    using Occupant = platform::PlayerSlotOccupant;
    controller->occupantsChanged({Occupant::none(), Occupant::none(), Occupant::none(), Occupant::none()});
    EXPECT_EQ(controller->activeSlot(), 0) << "no delegate, no local seat: kept";
    controller->setDelegate(delegate);
    const auto local = Occupant::localPlayer({});
    // The local player sits at index 2 of four seats, hence the report {2, 4}.
    controller->occupantsChanged({Occupant::none(), Occupant::none(), local, Occupant::none()});
    EXPECT_EQ(controller->activeSlot(), 2);
    // With no local player left the registry keeps slot 2, yet the delegate is told of an empty
    // slot.
    controller->occupantsChanged({Occupant::none(), Occupant::none(), Occupant::none(), Occupant::none()});
    EXPECT_EQ(controller->activeSlot(), 2);
    // Setting the delegate reports no slot, so the two records come from the two seat changes
    // after it.
    ASSERT_EQ(delegate->slots.size(), 2u);
    EXPECT_EQ(delegate->slots[0], (std::pair<std::optional<std::int64_t>, std::int64_t>{2, 4}));
    EXPECT_EQ(delegate->slots[1], (std::pair<std::optional<std::int64_t>, std::int64_t>{std::nullopt, 4}));
}

TEST_F(Registry, TheGameFacadeAsksTheDelegateOnlyWhenThereIsOne) {
    EXPECT_FALSE(game.frameWasReloaded());
    EXPECT_FALSE(game.cameraDistance(point(), {}, {0, -1, 0}));
    controller->setDelegate(delegate);
    EXPECT_TRUE(game.frameWasReloaded());
    EXPECT_EQ(game.cameraDistance(point(), {}, {0, -1, 0}), 1.5f);
    // The fixture holds the only strong reference, so this destroys the delegate.
    delegate.reset();
    EXPECT_FALSE(controller->delegate()) << "held weakly";
}

TEST(NoOpPointOfInterestControllerTests, KeepsNothingAndTellsNobody) {
    NoOpPointOfInterestController registry;
    auto delegate = std::make_shared<RecordingDelegate>();
    registry.setDelegate(delegate);
    EXPECT_TRUE(delegate->changes.empty());
    EXPECT_FALSE(registry.activePointOfInterest());
    // The delegate can still be read back, although setting it brought no first report as it does
    // with the real registry.
    EXPECT_EQ(registry.delegate(), delegate);
}

} // namespace
