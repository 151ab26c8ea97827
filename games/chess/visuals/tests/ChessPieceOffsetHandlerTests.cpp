#include "games/chess/visuals/ChessPieceOffsetHandler.hpp"

#include "host/async/Clock.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace chess {
namespace {

constexpr float radius = 0.011f;
constexpr float pieceHeight = 0.05f;

// Pieces 5 cm tall standing on a root, each resting where it was put.
struct OffsetFixture {
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::map<const host::Entity*, host::Vec3> rests;
    // The glides' wall clock, moved by the test.
    std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>(100.0);
    ChessPieceOffsetHandler handler{
        root,
        {-0.2f, 0.2f, -0.2f, 0.2f},
        [this](const host::Entity& e) -> std::optional<host::Transform> {
            auto it = rests.find(&e);
            if (it == rests.end())
                return std::nullopt;
            return host::Transform{{1.0f, 1.0f, 1.0f}, host::identityQuat(), it->second};
        },
        clock};
    // Time passes on the wall clock, then the handler updates once.
    void update(double seconds) {
        clock->advance(seconds);
        handler.updateAnimations();
    }

    std::shared_ptr<host::Entity> piece(host::Vec3 at, bool registered = true) {
        auto entity = host::ModelEntity::make(
            "piece", host::ModelComponent{host::MeshResource::generateBox({0.02f, pieceHeight, 0.02f}), {}});
        auto standing = host::Entity::make("piece root");
        entity->setPosition({0.0f, pieceHeight / 2, 0.0f});
        standing->addChild(entity);
        standing->setPosition(at);
        root->addChild(standing);
        rests[standing.get()] = at;
        if (registered)
            handler.registerPiece(standing, radius);
        return standing;
    }
};

// The push: full strength while the carried piece is no higher than the neighbour's top, none
// from 1 cm above it; full when the two coincide, none from twice the neighbour's radius away.
TEST(ChessPieceOffsetHandler, ANeighbourIsPushedByNearnessAndHeight) {
    struct Case {
        const char* name;
        host::Vec3 carried;
        float expectedMove;
    };
    const float half = radius; // k = 0.5 at one radius away
    const Case cases[] = {
        {"one radius away, level", {-half, 0.0f, 0.0f}, 0.5f * 2 * radius},
        {"one radius away, at the top", {-half, pieceHeight, 0.0f}, 0.5f * 2 * radius},
        {"one radius away, half a centimetre above the top",
         {-half, pieceHeight + 0.005f, 0.0f},
         0.5f * radius},
        {"one radius away, a centimetre above the top", {-half, pieceHeight + 0.01f, 0.0f}, 0.0f},
        {"twice the radius away", {-2 * radius, 0.0f, 0.0f}, 0.0f},
        {"straight above the neighbour", {0.0f, 0.0f, 0.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        OffsetFixture f;
        auto carried = f.piece(c.carried);
        auto neighbour = f.piece({0.0f, 0.0f, 0.0f});
        f.handler.offsetNeighbours(*carried);
        const host::Vec3 moved = neighbour->position(f.root.get());
        EXPECT_NEAR(moved.x, c.expectedMove, 1e-5f) << c.name;
        EXPECT_NEAR(moved.z, 0.0f, 1e-6f) << c.name << ": pushed straight away from the carried piece";
        EXPECT_TRUE(std::isfinite(moved.x)) << c.name;
        EXPECT_EQ(carried->position(f.root.get()), c.carried) << c.name << ": the carried piece stays";
    }
}

// Repeated pushes settle a neighbour about twice its radius away; a pushed neighbour pushes the
// piece behind it, which stays inside the field.
TEST(ChessPieceOffsetHandler, PushedPiecesPushTheirNeighboursAndStayOnTheField) {
    OffsetFixture f;
    auto carried = f.piece({0.17f, 0.0f, 0.0f});
    auto neighbour = f.piece({0.18f, 0.0f, 0.0f});
    auto behind = f.piece({0.195f, 0.0f, 0.0f});
    for (int i = 0; i < 60; ++i)
        f.handler.offsetNeighbours(*carried);
    EXPECT_LE(behind->position(f.root.get()).x, 0.2f);
    EXPECT_LE(neighbour->position(f.root.get()).x, 0.2f);
    EXPECT_GT(behind->position(f.root.get()).x, 0.195f - 1e-6f) << "pushed on, never back";

    OffsetFixture open;
    auto held = open.piece({0.0f, 0.0f, 0.0f});
    auto near = open.piece({0.005f, 0.0f, 0.0f});
    for (int i = 0; i < 200; ++i)
        open.handler.offsetNeighbours(*held);
    EXPECT_NEAR(near->position(open.root.get()).x, 2 * radius, 0.002f)
        << "settles about twice its radius away";
}

// Only registered pieces push or are pushed.
TEST(ChessPieceOffsetHandler, UnregisteredPiecesNeitherPushNorMove) {
    OffsetFixture f;
    auto stranger = f.piece({-0.005f, 0.0f, 0.0f}, false);
    auto neighbour = f.piece({0.0f, 0.0f, 0.0f});
    f.handler.offsetNeighbours(*stranger);
    EXPECT_EQ(neighbour->position(f.root.get()), host::Vec3(0.0f));

    auto carried = f.piece({0.0f, 0.0f, -0.005f});
    f.handler.offsetNeighbours(*carried);
    EXPECT_EQ(stranger->position(f.root.get()), host::Vec3(-0.005f, 0.0f, 0.0f));
    f.handler.unregisterPiece(*neighbour);
    const host::Vec3 before = neighbour->position(f.root.get());
    f.handler.offsetNeighbours(*carried);
    EXPECT_EQ(neighbour->position(f.root.get()), before);
}

// Let go, the pushed pieces glide back to rest in 0.8 s, slow at both ends; the kept piece
// stays where it is, and a piece something else moves stops gliding.
TEST(ChessPieceOffsetHandler, ReleasedPiecesGlideBackToRest) {
    OffsetFixture f;
    auto carried = f.piece({0.0f, 0.0f, 0.0f});
    auto a = f.piece({0.008f, 0.0f, 0.0f});
    auto b = f.piece({-0.008f, 0.0f, 0.0f});
    for (int i = 0; i < 10; ++i)
        f.handler.offsetNeighbours(*carried);
    carried->setPosition({0.0f, 0.0f, 0.03f});
    const float pushed = a->position().x;
    ASSERT_GT(pushed, 0.015f);
    f.handler.setGrabbing(carried);
    f.handler.releaseAll(carried.get());
    EXPECT_FALSE(f.handler.grabbing()) << "nothing is held once let go";
    f.update(0.2);
    EXPECT_NEAR(a->position().x, pushed + (0.008f - pushed) * 0.1f, 1e-4f)
        << "a quarter of the time, a tenth of the way";
    f.handler.cancelReturn(*b);
    const host::Vec3 bStopped = b->position();
    f.update(0.2);
    EXPECT_NEAR(a->position().x, (pushed + 0.008f) / 2, 1e-4f) << "half way at half time";
    EXPECT_EQ(b->position(), bStopped);
    f.update(0.5);
    EXPECT_NEAR(a->position().x, 0.008f, 1e-6f);
    EXPECT_FALSE(f.handler.isReturning());
    EXPECT_EQ(carried->position(), host::Vec3(0.0f, 0.0f, 0.03f)) << "the kept piece does not glide";
}

// Two returns of one piece in the same frame are two glides, the newer applied last; both end in
// the first update after 0.8 s of wall-clock time, however few frames it took.
TEST(ChessPieceOffsetHandler, EachReturnIsItsOwnGlideOnTheWallClock) {
    OffsetFixture f;
    auto piece = f.piece({0.0f, 0.0f, 0.0f});
    piece->setPosition({0.05f, 0.0f, 0.0f});
    f.handler.returnToRest(piece);
    f.handler.returnToRest(piece);
    EXPECT_EQ(f.handler.runningAnimations(), 2u);
    f.update(0.4);
    EXPECT_NEAR(piece->position().x, 0.025f, 1e-5f) << "half way at half time";
    EXPECT_EQ(f.handler.runningAnimations(), 2u);
    f.update(0.41);
    EXPECT_NEAR(piece->position().x, 0.0f, 1e-6f);
    EXPECT_EQ(f.handler.runningAnimations(), 0u) << "one slow frame ends both";
}

// A neighbour pushed hard enough carries the push on even where the carried piece is too high to
// move it, and is kept on the playing field.
TEST(ChessPieceOffsetHandler, APushTooHighToMoveStillKeepsTheNeighbourOnTheField) {
    OffsetFixture f;
    auto carried = f.piece({0.19f, 0.0f, 0.0f});
    auto neighbour = f.piece({0.199f, 0.0f, 0.0f});
    // Outside the field, as a drag can leave it: the chain's clamp puts it back.
    neighbour->setPosition({0.25f, 0.0f, 0.0f});
    carried->setPosition({0.245f, pieceHeight + 0.02f, 0.0f});
    f.handler.offsetNeighbours(*carried);
    EXPECT_FLOAT_EQ(neighbour->position().x, 0.2f) << "clamped though not pushed";
}

// The footprints by skin; the flat tokens and unknown skins are never pushed.
TEST(ChessPieceOffsetHandler, FootprintsBySkin) {
    struct Case {
        std::int64_t skin;
        ChessPieceType type;
        std::optional<float> radius;
    };
    const Case cases[] = {
        {0, ChessPieceType::king, 0.018f},        {0, ChessPieceType::pawn, 0.011f},
        {1, ChessPieceType::queen, 0.011f},       {2, ChessPieceType::rook, 0.012f},
        {3, ChessPieceType::king, std::nullopt},  {-1, ChessPieceType::pawn, std::nullopt},
        {42, ChessPieceType::pawn, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChessPieceOffsetHandler::footprintRadius(c.skin, c.type), c.radius) << c.skin;
}

} // namespace
} // namespace chess
