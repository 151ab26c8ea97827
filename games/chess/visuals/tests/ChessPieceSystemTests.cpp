#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessPieceComponent.hpp"
#include "games/chess/visuals/ChessPieceSystem.hpp"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

namespace chess {
namespace {

using chesswright::BoardLocation;
using State = ChessPieceComponent::State;

const host::Vec3 e4 = geometry::squareCentre(BoardLocation(28));
const host::Quat blackAtRest(7.54979e-08f, 0.0f, 1.0f, 0.0f);

// A black piece resting on e4, carried a little off its square and turned.
std::shared_ptr<host::Entity> pieceBesideE4(State state, double snapTimer) {
    auto entity = host::Entity::make("piece");
    ChessPieceComponent piece;
    piece.color = ChessPieceColor::black;
    piece.state = state;
    piece.snapTimer = snapTimer;
    piece.setRestingSquare(BoardLocation(28));
    entity->set(piece);
    return entity;
}

void nudge(host::Entity& entity) {
    entity.setPosition(e4 + host::Vec3(0.012f, 0.03f, -0.01f));
    entity.setOrientation(glm::angleAxis(0.4f, host::Vec3(0.0f, 1.0f, 0.0f)));
}

bool pinned(const host::Entity& entity) {
    return glm::distance(entity.position(), e4) < 1e-6f &&
           std::abs(glm::dot(entity.orientation(), blackAtRest)) > 1.0f - 1e-6f;
}

// Each frame the piece is pushed off its square again; it is held there only while its snap time
// lasts: 0.2 s of tick time after it is let go, one frame for a new piece, never while it arrives.
TEST(ChessPieceSystem, APieceLetGoIsHeldOnItsSquareForItsSnapTime) {
    struct Case {
        const char* name;
        State state;
        double snapTimer;
        std::vector<bool> pinnedPerFrame; // frames of 0.06 s
    } cases[] = {
        {"let go", State::unsnapped, -1.0, {true, true, true, true, false, false}},
        {"new piece", State::placed, 0.0, {true, false, false}},
        {"held long ago", State::moving, -0.01, {false, false}},
        {"arriving", State::animatingIn, 0.0, {false, false, false}},
    };
    const ChessPieceSystem system;
    for (const auto& c : cases) {
        auto entity = pieceBesideE4(c.state, c.snapTimer);
        for (std::size_t frame = 0; frame < c.pinnedPerFrame.size(); ++frame) {
            nudge(*entity);
            system.update(*entity, 0.06);
            EXPECT_EQ(pinned(*entity), c.pinnedPerFrame[frame]) << c.name << ", frame " << frame;
        }
        if (c.state == State::unsnapped)
            EXPECT_EQ(entity->get<ChessPieceComponent>()->state, State::placed) << c.name;
        else
            EXPECT_EQ(entity->get<ChessPieceComponent>()->state, c.state) << c.name;
    }
}

TEST(ChessPieceSystem, APieceOffTheBoardOrWithoutItsComponentIsLeftWhereItIs) {
    const ChessPieceSystem system;
    auto offBoard = pieceBesideE4(State::unsnapped, 0.0);
    offBoard->setPosition({0.3f, 0.02f, 0.1f});
    system.update(*offBoard, 0.05);
    EXPECT_EQ(offBoard->position(), host::Vec3(0.3f, 0.02f, 0.1f));

    auto captured = host::Entity::make("captured");
    captured->setPosition(e4 + host::Vec3(0.01f));
    system.update(*captured, 0.05);
    EXPECT_EQ(captured->position(), e4 + host::Vec3(0.01f));
}

TEST(ChessPieceComponent, APieceRestsTurnedByItsColourUnlessOverridden) {
    const host::Quat quarter = glm::angleAxis(1.5707964f, host::Vec3(0.0f, 1.0f, 0.0f));
    struct Case {
        ChessPieceColor color;
        std::optional<host::Quat> rotationOverride;
        host::Quat expected;
    } cases[] = {
        {ChessPieceColor::white, std::nullopt, host::Quat(1.0f, 0.0f, 0.0f, 0.0f)},
        {ChessPieceColor::black, std::nullopt, blackAtRest},
        {ChessPieceColor::white, quarter, quarter},
        {ChessPieceColor::black, quarter, quarter},
    };
    for (const auto& c : cases) {
        ChessPieceComponent piece;
        piece.color = c.color;
        piece.rotationOverride = c.rotationOverride;
        EXPECT_EQ(piece.restingOrientation(), c.expected);
    }
    // Half a turn about +Y: the far side of the piece faces the viewer.
    EXPECT_NEAR(glm::rotate(blackAtRest, host::Vec3(0.0f, 0.0f, 1.0f)).z, -1.0f, 1e-6f);
}

} // namespace
} // namespace chess
