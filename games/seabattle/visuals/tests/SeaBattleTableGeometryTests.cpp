#include "games/seabattle/visuals/SeaBattleMissileFlight.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace seabattle {
namespace {

bool isUnitTurn(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(q);
    return std::abs(glm::length(m[0]) - 1.0f) < 1e-4f && std::abs(glm::length(m[1]) - 1.0f) < 1e-4f &&
           std::abs(glm::dot(m[0], m[1])) < 1e-4f && std::abs(glm::length(q) - 1.0f) < 1e-4f;
}

TEST(SeaBattleTableGeometry, EveryPoseOnTheGridIsFoundAgainFromItsCentreAndItsBowPointsAlongItsCells) {
    for (SeaBattleShipType type : allShipTypes) {
        for (SeaBattleOrientation orientation : allOrientations) {
            for (std::int64_t y = 0; y < boardHeight; ++y) {
                for (std::int64_t x = 0; x < boardWidth; ++x) {
                    const SeaBattlePose pose{{x, y}, orientation};
                    const auto cells = shipCells(type, pose);
                    bool inside = true;
                    for (const auto& c : cells)
                        inside = inside && c.x >= 0 && c.y >= 0 && c.x < boardWidth && c.y < boardHeight;
                    if (!inside)
                        continue;
                    const glm::vec3 centre = geometry::shipCentre(true, type, pose);
                    EXPECT_EQ(geometry::nearestPose(true, type, orientation, centre), pose)
                        << pose.debugDescription();
                    const glm::vec3 bow = geometry::shipHeading(type, pose) * glm::vec3(0.0f, 0.0f, -1.0f);
                    const glm::vec3 along = geometry::cellCentre(true, cells[cells.size() - 1]) -
                                            geometry::cellCentre(true, cells[0]);
                    EXPECT_NEAR(glm::dot(bow, glm::normalize(along)), 1.0f, 1e-4f) << pose.debugDescription();
                }
            }
        }
    }
}

TEST(SeaBattleTableGeometry, CellsAndPosesOutsideThePoolAreNone) {
    const glm::vec3 centre = geometry::poolCentre(true);
    EXPECT_EQ(geometry::cellAt(true, geometry::cellCentre(true, {0, 0})), (GridPosition{0, 0}));
    EXPECT_EQ(geometry::cellAt(false, geometry::cellCentre(false, {9, 4})), (GridPosition{9, 4}));
    EXPECT_FALSE(geometry::cellAt(true, centre + glm::vec3(0.2f, 0.0f, 0.0f)));
    EXPECT_FALSE(geometry::cellAt(true, geometry::dockPosition(SeaBattleShipType::carrier)));
    EXPECT_FALSE(geometry::nearestPose(true, SeaBattleShipType::destroyer, SeaBattleOrientation::southNorth,
                                       geometry::dockPosition(SeaBattleShipType::destroyer)));
    // Over the rim, a long ship still lands wholly on the grid.
    const auto pose = geometry::nearestPose(true, SeaBattleShipType::carrier, SeaBattleOrientation::westEast,
                                            centre + glm::vec3(0.165f, 0.0f, -0.165f));
    ASSERT_TRUE(pose);
    for (const auto& cell : shipCells(SeaBattleShipType::carrier, *pose))
        EXPECT_TRUE(cell.x >= 0 && cell.x < boardWidth && cell.y >= 0 && cell.y < boardHeight);
}

TEST(SeaBattleTableGeometry, ASunkHullIsTurnedNotSheared) {
    for (SeaBattleOrientation orientation : allOrientations) {
        const auto heading = geometry::shipHeading(SeaBattleShipType::cruiser, {{4, 4}, orientation});
        const glm::quat sunk = geometry::sunkOrientation(heading);
        EXPECT_TRUE(isUnitTurn(sunk));
        // Its beam keeps its line; the hull tilts about it by the turn of a fourteenth of a half
        // turn added to no turn, four numbers to four: half that angle.
        const glm::vec3 beam = heading * glm::vec3(1, 0, 0);
        EXPECT_NEAR(glm::dot(sunk * glm::vec3(1, 0, 0), beam), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(sunk * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), std::cos(3.14159265f / 28),
                    1e-4f);
        EXPECT_GT(std::abs(glm::dot(geometry::sunkOrientation(heading, 0.0f), heading)), 0.99999f)
            << "not yet tilted as it starts to go down";
    }
}

// A let-go hull lies as the quarter turn nearest to how it was carried: each orientation's own
// heading, and that heading turned up to 40 degrees either way about the vertical, snap back to
// the orientation; the dock's unturned hull keeps the heading it had in the dock.
TEST(SeaBattleTableGeometry, ACarriedHullSnapsToTheNearestQuarterTurn) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (SeaBattleShipType type : allShipTypes) {
        for (SeaBattleOrientation orientation : allOrientations) {
            const glm::quat heading = geometry::shipHeading(type, {{4, 4}, orientation});
            for (const float degrees : {-40.0f, -10.0f, 0.0f, 10.0f, 40.0f}) {
                const glm::quat carried = glm::angleAxis(glm::radians(degrees), up) * heading;
                EXPECT_EQ(geometry::snappedOrientation(type, carried), orientation)
                    << caseName(type) << " " << caseName(orientation) << " " << degrees;
            }
        }
        // Each bound belongs to the range above it, just below it the range below; past a half turn
        // either way the hull lies north-south.
        const struct {
            float yaw;
            SeaBattleOrientation snapped, below;
        } bounds[] = {{0.7853981f, SeaBattleOrientation::eastWest, SeaBattleOrientation::southNorth},
                      {-0.7853981f, SeaBattleOrientation::southNorth, SeaBattleOrientation::westEast},
                      {-2.3561945f, SeaBattleOrientation::westEast, SeaBattleOrientation::northSouth},
                      {2.3561945f, SeaBattleOrientation::northSouth, SeaBattleOrientation::eastWest}};
        for (const auto& bound : bounds) {
            SCOPED_TRACE(bound.yaw);
            EXPECT_EQ(geometry::snappedOrientation(type, glm::angleAxis(bound.yaw + 0.001f, up)),
                      bound.snapped);
            EXPECT_EQ(geometry::snappedOrientation(type, glm::angleAxis(bound.yaw - 0.001f, up)),
                      bound.below);
            // The turn about the vertical whose hull's heading is the bound itself, where a float
            // turn lands there exactly.
            const glm::quat exact = glm::angleAxis(bound.yaw, up);
            const glm::vec3 z = exact * glm::vec3(0.0f, 0.0f, 1.0f);
            if (std::atan2(z.x, z.z) == bound.yaw) {
                EXPECT_EQ(geometry::snappedOrientation(type, exact), bound.snapped);
            }
        }
        const float nan = std::numeric_limits<float>::quiet_NaN();
        EXPECT_EQ(geometry::snappedOrientation(type, glm::quat(nan, nan, nan, nan)),
                  SeaBattleOrientation::northSouth);
        const SeaBattleOrientation docked =
            geometry::snappedOrientation(type, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_GT(std::abs(glm::dot(geometry::shipHeading(type, {{4, 4}, docked}),
                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f))),
                  0.999f)
            << caseName(type);
    }
}

TEST(SeaBattleMissileFlight, TheFlightStartsAndEndsOnItsPointsAndNeverTurnsToNothing) {
    const glm::quat previous = glm::angleAxis(0.3f, glm::vec3(0, 0, 1));
    const glm::vec3 a(0.1f, 0.0f, 0.2f), b(-0.1f, 0.01f, -0.2f);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        glm::vec3 from, to;
        double t;
        glm::vec3 position;
        bool keepsPrevious;
    } cases[] = {
        {a, b, 0.0, a, false},
        {a, b, 1.0, b, false},
        {a, b, 7.0, b, false}, // late frames hold at the target
        {a, b, -1.0, a, false},
        {a, b, nan, a, false},
        {a, a, 0.5, a + glm::vec3(0, 0.2f, 0), true}, // at the top of a vertical flight: no course
    };
    for (const auto& c : cases) {
        const auto pose = missilePose(c.from, c.to, 0.2f, c.t, previous);
        EXPECT_NEAR(glm::distance(pose.position, c.position), 0.0f, 1e-5f) << c.t;
        EXPECT_TRUE(isUnitTurn(pose.orientation)) << c.t;
        if (c.keepsPrevious) {
            EXPECT_EQ(pose.orientation, previous);
        }
    }
    // Halfway the nose lies level, pointing from a towards b.
    const auto top = missilePose(a, b, 0.2f, 0.5, previous);
    const glm::vec3 nose = top.orientation * glm::vec3(0, 1, 0);
    EXPECT_NEAR(nose.y, 0.0f, 0.05f);
    EXPECT_GT(glm::dot(nose, glm::normalize(b - a)), 0.95f);
}

// The missile's nose follows each step from where it stood a frame before, its top (the model's
// +z) kept towards the sky: it never rolls, whichever way it flies.
TEST(SeaBattleMissileFlight, TheNoseFollowsTheStepAndTheTopStaysUp) {
    const glm::quat previous = glm::angleAxis(0.3f, glm::vec3(0, 0, 1));
    const glm::vec3 from(0.1f, 0.0f, 0.2f), to(-0.1f, 0.01f, -0.2f);
    for (const double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        SCOPED_TRACE(t);
        const glm::vec3 before = missilePose(from, to, 0.2f, t - 0.05, previous).position;
        const auto pose = missilePoseAfter(from, to, 0.2f, t, previous, 0.5f, before);
        const glm::vec3 step = glm::normalize(pose.position - before);
        EXPECT_GT(glm::dot(pose.orientation * glm::vec3(0, 1, 0), step), 0.9999f);
        const glm::vec3 top = pose.orientation * glm::vec3(0, 0, 1);
        EXPECT_GT(top.y, 0.0f);
        EXPECT_NEAR(glm::dot(top, glm::normalize(glm::cross(step, glm::vec3(0, 1, 0)))), 0.0f, 1e-4f);
    }
    // Straight up there is no way to keep the top up: the missile keeps its turn.
    const auto rising = missilePoseAfter(from, from, 0.2f, 0.25, previous, 0.5f, from);
    EXPECT_EQ(rising.orientation, previous);
}

// The top of the arc lies half way unless the flight crosses the table's middle near an end:
// late, the top moves on; early, it lies before the start, so the arc only falls.
TEST(SeaBattleMissileFlight, TheArcTopsOutHalfWayUnlessTheMiddleIsCrossedLate) {
    const glm::vec3 from(0.0f, 0.0f, 1.0f), to(0.0f, 0.0f, 0.0f);
    const struct {
        float crossing; // the fraction of the way at which the flight passes the middle
        float peak;
    } cases[] = {{0.5f, 0.5f}, {0.9f, 0.5495856f}, {0.1f, -0.2504144f}};
    for (const auto& c : cases) {
        const glm::vec3 middle(0.0f, 0.0f, 1.0f - c.crossing);
        EXPECT_NEAR(missileArcPeak(from, to, middle), c.peak, 1e-5f) << c.crossing;
    }
    EXPECT_EQ(missileArcPeak(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f)), 0.5f)
        << "a flight that does not cross the middle along z";
}

// Half way the missile is at the eased middle with the whole arc over it, at full size; on
// arrival it sits on its target at half size.
TEST(SeaBattleMissileFlight, TheMissileRisesByTheArcAndShrinksAsItArrives) {
    const glm::vec3 a(0.0f, 0.0f, 0.3f), b(0.0f, 0.0f, -0.3f);
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    const struct {
        double t;
        glm::vec3 position;
        float scale;
    } cases[] = {{0.5, {0.0f, 0.53f, 0.0f}, 1.0f},
                 {0.25, {0.0f, 0.53f * std::sin(3.14159265f / 4), 0.3f - 0.6f * 0.125f}, 1.0f},
                 {13.0 / 14.0,
                  b + glm::vec3(0.0f, 0.53f * std::sin(3.14159265f / 14), 0.0f) + (a - b) * (2.0f / 196),
                  1.0f},
                 {1.0, b, 0.5f}};
    for (const auto& c : cases) {
        const auto pose = missilePose(a, b, 0.53f, c.t, none, 0.5f);
        EXPECT_NEAR(glm::distance(pose.position, c.position), 0.0f, 1e-4f) << c.t;
        EXPECT_NEAR(pose.scale, c.scale, 1e-4f) << c.t;
    }
}

} // namespace
} // namespace seabattle
