#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace backgammon {
namespace {

using testing::TableFixture;

// A light piece that may move and a point it may reach, picked up by a drag.
struct HeldPiece {
    BackgammonPieceId id;
    BackgammonPosition point;
    std::shared_ptr<host::Entity> entity;
};

std::optional<HeldPiece> pickUpAMover(TableFixture& f) {
    for (const auto id : f.instance->highlights().pickable) {
        for (const auto& place : f.instance->destinationsOf(id)) {
            if (place.kind() == BackgammonPosition::Kind::board) {
                f.board->pickedUp(*f.board->piece(id));
                return HeldPiece{id, place, f.board->piece(id)};
            }
        }
    }
    return std::nullopt;
}

// The slot under a held piece is the nearest, in the board's plane, of the first five slots of
// each point it may reach and the fifteen of its own tray, when nearer than 0.03320348 m.
TEST(BackgammonDropTarget, TheNearestOfTheFirstFiveSlotsOfAReachablePointOrOfTheOwnTray) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    const auto held = pickUpAMover(f);
    ASSERT_TRUE(held);
    const auto slot = [&](const BackgammonPosition& place) {
        return f.board->restingPosition(place);
    };
    const auto lightTray = BackgammonPosition::nest({BackgammonColor::light}, 3);
    const auto darkTray = BackgammonPosition::nest({BackgammonColor::dark}, 3);
    const float reach = BackgammonBoardPresentation::dropReach;
    const struct {
        const char* name;
        glm::vec3 at;
        std::optional<BackgammonPosition> target;
    } cases[] = {
        {"over the first slot, high above it", slot(held->point) + glm::vec3(0.0f, 0.08f, 0.0f), held->point},
        {"over the fifth slot", slot(held->point.withIndex(4)), held->point.withIndex(4)},
        {"over the sixth slot, which lies on the first", slot(held->point.withIndex(5)), held->point},
        {"one slot beyond the fifth along the point",
         2.0f * slot(held->point.withIndex(4)) - slot(held->point.withIndex(3)), held->point.withIndex(4)},
        {"over the bar", glm::vec3(0.0f, 0.05f, 0.05f), std::nullopt},
        {"by its own tray, though it may not bear off", slot(lightTray), lightTray},
        {"just out of reach of its own tray", slot(lightTray) + glm::vec3(reach * 1.01f, 0.0f, 0.0f),
         std::nullopt},
        {"over the other colour's tray", slot(darkTray), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.board->dropTargetAt(held->id, c.at), c.target);
    }

    // By its tray the piece lights nothing: no glow, no die.
    held->entity->setPosition(slot(lightTray) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->heldMoved(*held->entity);
    f.play(0.3);
    EXPECT_FALSE(f.board->isLit(lightTray));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(f.board->isDieLit(BackgammonColor::light, i)) << "die " << i;
    }
}

// A drag the input cancels ends as a drop where the piece is: over a place it may go, its move
// is sent, as a drop's would be.
TEST(BackgammonDropTarget, ACancelledDragOverAPlaceItMayGoSendsTheMove) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    const auto held = pickUpAMover(f);
    ASSERT_TRUE(held);
    held->entity->setPosition(f.board->restingPosition(held->point) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->heldMoved(*held->entity);
    const int before = f.movesInLog();
    f.board->pickupCancelled(*held->entity);
    ASSERT_TRUE(f.playUntil([&] { return f.movesInLog() > before; }, 3.0));
    const auto moved = f.instance->gameState().positionOfPiece(held->id);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->position.samePlace(held->point));
}

// When the phase of this player's move ends while a piece is held (here the seats are told
// again, which presents the match afresh), the piece is let go where it is, as the input would
// cancel the drag: held over a place it may go, its move is made.
TEST(BackgammonDropTarget, APieceStillHeldWhenTheMovePhaseEndsIsDroppedWhereItIs) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    const auto held = pickUpAMover(f);
    ASSERT_TRUE(held);
    int cancelled = 0;
    f.board->setHeldPieceCanceller([&] {
        ++cancelled;
        f.board->pickupCancelled(*held->entity);
    });
    held->entity->setPosition(f.board->restingPosition(held->point) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->heldMoved(*held->entity);
    const int before = f.movesInLog();
    f.instance->playerSlotsChanged(platform::GamePlayerSlots<Backgammon>{f.slots});
    const bool made = f.playUntil([&] { return f.movesInLog() > before; }, 3.0);
    EXPECT_EQ(cancelled, 1);
    ASSERT_TRUE(made);
    const auto moved = f.instance->gameState().positionOfPiece(held->id);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->position.samePlace(held->point));
}

// A place a chosen piece may reach glows in its plain look even under the pointer; only the
// place under a held piece shows the hovered look.
TEST(BackgammonDropTarget, OnlyThePlaceUnderAHeldPieceLooksHovered) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    const auto held = pickUpAMover(f);
    ASSERT_TRUE(held);
    const auto* glow = f.board->glowOf(held->point);
    ASSERT_TRUE(glow);
    f.board->pickupCancelled(*held->entity); // away from every place: nothing is sent
    f.play(0.3);
    if (f.instance->highlights().selected != held->id) {
        f.click(held->entity);
    }
    ASSERT_EQ(f.instance->highlights().selected, held->id);
    f.play(0.3);
    ASSERT_TRUE(glow->shownDropGlow());
    const auto plain = glow->shownDropGlow();
    f.board->setHovered(*glow->root(), true);
    f.play(0.1);
    EXPECT_EQ(glow->shownDropGlow(), plain) << "chosen, under the pointer";

    f.board->setHovered(*glow->root(), false);
    f.board->pickedUp(*held->entity);
    held->entity->setPosition(f.board->restingPosition(held->point) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->heldMoved(*held->entity);
    f.play(0.1);
    ASSERT_TRUE(glow->shownDropGlow());
    EXPECT_NE(glow->shownDropGlow(), plain) << "held over it";
}

// At rest the points whose pieces may move show it by their pips alone: no glow of the point
// itself is lit, and the pip's pick-up glow is off up to a strength of 0.01.
TEST(BackgammonDropTarget, AtRestOnlyThePipsOfTheMoversPointsGlow) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    f.play(0.5);
    const BackgammonGameState& state = f.instance->gameState();
    const auto pickable = f.instance->highlights().pickable;
    for (int i = 0; i < 24; ++i) {
        const auto point = BackgammonPosition::board(boardPositionFromIndex(i), 0);
        const auto* glow = f.board->glowOf(point);
        ASSERT_TRUE(glow);
        const bool mover = std::any_of(pickable.begin(), pickable.end(), [&](BackgammonPieceId id) {
            return state.positionOfPiece(id)->position.samePlace(point);
        });
        EXPECT_EQ(glow->root()->name(), "BackgammonPoint(" + std::to_string(i) + ")");
        EXPECT_FALSE(glow->shownDropGlow()) << "point " << i + 1;
        for (const auto& child : glow->root()->children()) {
            EXPECT_FALSE(child->isEnabled()) << "point " << i + 1 << ": " << child->name();
        }
        EXPECT_EQ(glow->pip()->isEnabled(), mover) << "point " << i + 1;
    }

    const auto model = host::Entity::make("Glow");
    BackgammonPlaceGlow glow(BackgammonPosition(), host::Entity::make("Place"), *model, *model,
                             glm::vec3(0.0f));
    glow.setPips({host::Entity::make("Pip"), host::Entity::make("DoublePip"), nullptr, nullptr});
    const struct {
        float strength;
        bool shown;
    } strengths[] = {{0.1f, true}, {0.0105f, true}, {0.01f, false}};
    glow.want(true, false, false);
    glow.step(); // a tenth
    for (const auto& c : strengths) {
        glow.capStrength(c.strength);
        EXPECT_EQ(glow.pip()->isEnabled(), c.shown) << c.strength;
    }
}

} // namespace
} // namespace backgammon
