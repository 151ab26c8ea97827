#include "games/checkers/session/tests/CheckersMatchFixture.hpp"
#include "games/checkers/visuals/CheckersBoardGeometry.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/tests/CheckersCatalogueModels.hpp"
#include "platform/entities/tests/NearVectors.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ShapeResource.hpp"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

namespace checkers {
namespace {

using testing::CheckersMatchFixture;
using testing::botSeat;
using testing::localSeat;

using platform::testing::expectNear;

TEST(CheckersBoardGeometry, SquaresAndPointsMapBothWays) {
    expectNear(geometry::squarePosition({0, 0}), {-0.175f, 0.0447625f, -0.175f});
    expectNear(geometry::squarePosition({7, 7}), {0.175f, 0.0447625f, 0.175f});
    expectNear(geometry::squarePosition({3, 4}), {-0.025f, 0.0447625f, 0.025f});
    for (std::int64_t x = 0; x < 8; ++x) {
        for (std::int64_t y = 0; y < 8; ++y)
            EXPECT_EQ(geometry::squareAt(geometry::squarePosition({x, y})), (CheckersPosition{x, y}));
    }
    const glm::vec3 outside[] = {
        {0.21f, 0.04f, 0.0f}, {0.0f, 0.04f, -0.2001f}, {NAN, 0.0f, 0.0f}, {INFINITY, 0.0f, 0.0f}};
    for (const auto& point : outside)
        EXPECT_FALSE(geometry::squareAt(point));
    // A carried piece is caught by the square whose centre lies within 2.5 cm at a height of 4 cm.
    struct Drop {
        glm::vec3 offset;
        bool caught;
    };
    const Drop drops[] = {{{0.0f, 0.03f, 0.0f}, true},
                          {{0.024f, 0.0f, 0.0f}, true},
                          {{0.0f, 0.0f, -0.0246f}, false},
                          {{0.018f, 0.0f, 0.018f}, false}};
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.offset.x * 1000 + drop.offset.z);
        const auto caught = geometry::dropSquareAt(geometry::squarePosition({3, 4}) + drop.offset);
        EXPECT_EQ(caught,
                  drop.caught ? std::optional<CheckersPosition>(CheckersPosition{3, 4}) : std::nullopt);
    }
}

struct TableFixture : CheckersMatchFixture {
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<CheckersBoardPresentation> board;

    explicit TableFixture(std::vector<platform::PlayerSlotState<Checkers>> seats = {botSeat(), localSeat()},
                          CheckersBoardServices services = {})
        : CheckersMatchFixture(std::move(seats)) {
        board =
            std::make_shared<CheckersBoardPresentation>(testing::catalogueBoardModels(), gameRoot, services);
        presentation = board;
    }

    const std::shared_ptr<host::Entity>& pieceOn(const CheckersPosition& square) {
        return board->piece(game().gameState().board().square(square)->id);
    }
};

TEST(CheckersBoardPresentation, PiecesStandOnTheirSquaresAndCapturedOnesBesideTheBoard) {
    TableFixture f;
    f.startNewMatch();
    EXPECT_EQ(f.board->tiles().size(), 64u);
    EXPECT_EQ(f.board->tiles()[10].entity()->name(), "CheckersTile(2, 1)");
    for (const CheckersBoardPiecePosition& p : f.game().gameState().board().allBoardPieces()) {
        expectNear(f.board->piece(p.piece.id)->position(), geometry::squarePosition(p.position));
        // Red (black) pieces on the far side.
        EXPECT_EQ(p.piece.color == CheckersColor::black, p.position.y < 3);
    }
    const CheckersPiecePosition king{
        CheckersPiecePosition::Board{CheckersPiece::king(pieceId(3), CheckersColor::black), {3, 4}}};
    EXPECT_EQ(f.board->restingOrientation(king), geometry::kingOrientation());
    const CheckersPiecePosition taken{
        CheckersPiecePosition::Boneyard{CheckersPiece::man(pieceId(15), CheckersColor::white), 4}};
    EXPECT_EQ(f.board->restingPosition(taken), testing::catalogueBoardModels().boneyard.whitePositions[4]);
}

// A piece rests on its square's centre with its own orientation (a king upside down), or in its
// colour's boneyard slot with the slot's turn applied to its own orientation.
TEST(CheckersVisualPositionProvider, APieceRestsOnItsSquareOrInItsColoursSlot) {
    const auto models = testing::catalogueBoardModels();
    const auto provider = CheckersVisualPositionProvider::from(models);
    const auto man = [](int id, CheckersColor color) {
        return CheckersPiece::man(pieceId(id), color);
    };
    const auto king = [](int id, CheckersColor color) {
        return CheckersPiece::king(pieceId(id), color);
    };
    struct Case {
        const char* name;
        CheckersPiecePosition position;
        glm::vec3 at;
        glm::quat turned;
    };
    const Case cases[] = {
        {"a man on (3, 4)",
         {CheckersPiecePosition::Board{man(3, CheckersColor::black), {3, 4}}},
         {-0.025f, 0.0447625f, 0.025f},
         geometry::manOrientation()},
        {"a king on (3, 4)",
         {CheckersPiecePosition::Board{king(3, CheckersColor::black), {3, 4}}},
         {-0.025f, 0.0447625f, 0.025f},
         geometry::kingOrientation()},
        {"a man on (0, 0)",
         {CheckersPiecePosition::Board{man(20, CheckersColor::white), {0, 0}}},
         {-0.175f, 0.0447625f, -0.175f},
         geometry::manOrientation()},
        {"a white man in slot 4",
         {CheckersPiecePosition::Boneyard{man(15, CheckersColor::white), 4}},
         models.boneyard.whitePositions[4],
         models.boneyard.whiteOrientations[4] * geometry::manOrientation()},
        {"a black king in slot 2",
         {CheckersPiecePosition::Boneyard{king(5, CheckersColor::black), 2}},
         models.boneyard.blackPositions[2],
         models.boneyard.blackOrientations[2] * geometry::kingOrientation()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rest = provider.pieceTransform(c.position);
        expectNear(rest.position, c.at);
        EXPECT_NEAR(std::abs(glm::dot(rest.orientation, c.turned)), 1.0f, 1e-5f);
    }
}

// A piece is known by its identity: the 24 are 24 different pieces, each with its proxy, and a
// proxy moves its piece only while it relays what another device sends.
TEST(CheckersVisualPiece, APieceIsKnownByItsIdentity) {
    TableFixture f;
    f.startNewMatch();
    std::unordered_set<CheckersVisualPiece> distinct;
    for (int i = 0; i < checkersPieceIdCount; ++i)
        distinct.insert(f.board->visualPiece(pieceId(i)));
    EXPECT_EQ(distinct.size(), 24u);
    const CheckersVisualPiece& seven = f.board->visualPiece(pieceId(7));
    EXPECT_EQ(seven, (CheckersVisualPiece{nullptr, pieceId(7), nullptr}));
    EXPECT_NE(seven, f.board->visualPiece(pieceId(8)));
    ASSERT_TRUE(seven.pickupSyncProxy);
    const glm::vec3 at = seven.entity->position();
    seven.pickupSyncProxy->setPosition(at + glm::vec3(0.1f, 0.0f, 0.0f));
    expectNear(seven.entity->position(), at);
    expectNear(seven.pickupSyncProxy->position(), at);
}

// A tile is known by its square: the board's 64 are 64 different tiles, and a tile made again for a
// square is that square's tile.
TEST(CheckersVisualTile, ATileIsKnownByItsSquare) {
    TableFixture f;
    f.startNewMatch();
    const auto& tiles = f.board->tiles();
    const std::unordered_set<CheckersVisualTile> distinct(tiles.begin(), tiles.end());
    EXPECT_EQ(distinct.size(), 64u);
    const auto models = testing::catalogueBoardModels();
    const CheckersVisualTile again({2, 1}, *models.selectedTile.entity, *models.selectedTile.entity,
                                   *models.selectedHighlightedTile.entity);
    EXPECT_EQ(again, tiles[10]);
    EXPECT_NE(again, tiles[17]) << "square (1, 2) is another tile";
    EXPECT_EQ(distinct.count(again), 1u);
}

// A piece is pressed where its own round model is: a ray straight down through its middle
// hits it, one through the corner of the square round it (beyond its rim) does not.
TEST(CheckersBoardPresentation, APieceIsPressedOnItsRoundShapeNotItsCorners) {
    TableFixture f;
    f.startNewMatch();
    const auto& piece = f.pieceOn({1, 2});
    const auto* collision = piece->get<host::CollisionComponent>();
    ASSERT_TRUE(collision && collision->shapes.size() == 1u);
    const auto& shape = *collision->shapes.front();
    const glm::vec3 down{0.0f, -1.0f, 0.0f};
    const float inCorner = 0.9f * geometry::pieceRadius;
    const struct {
        const char* name;
        glm::vec3 from;
        bool hits;
    } rays[] = {{"through the middle", {0.0f, 0.1f, 0.0f}, true},
                {"inside the rim", {0.6f * geometry::pieceRadius, 0.1f, 0.0f}, true},
                {"through the corner beyond the rim", {inCorner, 0.1f, inCorner}, false}};
    for (const auto& ray : rays) {
        SCOPED_TRACE(ray.name);
        EXPECT_EQ(shape.intersect(ray.from, down * 0.2f).has_value(), ray.hits);
    }
}

// A new match opens with the pieces waiting tiny above their squares, then growing and falling
// onto them one after the other; the turn's glows come once the last has landed.
TEST(CheckersBoardPresentation, ANewMatchOpensWithThePiecesDroppingOneAfterAnother) {
    TableFixture f;
    f.start(Checkers::newGameCreationData(Checkers::defaultConfiguration()));
    const auto positions = f.game().gameState().piecePositions();
    const auto first = f.board->piece(positions.front().piece().id),
               last = f.board->piece(positions.back().piece().id);
    for (const CheckersPiecePosition& p : positions)
        EXPECT_LT(f.board->piece(p.piece().id)->scale().x, 0.01f);

    f.play(0.3);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_NEAR(first->scale().x, 1.0f, 1e-4f) << "the first has grown";
    EXPECT_FALSE(last->isEnabled()) << "the last waits its turn, 0.92 s after the first";
    for (const auto& tile : f.board->tiles())
        EXPECT_EQ(tile.pickupGlow(), 0.0f);

    ASSERT_TRUE(f.playUntil([&] { return f.game().isIdle(); }, 10.0));
    for (const CheckersPiecePosition& p : positions) {
        const auto& piece = f.board->piece(p.piece().id);
        expectNear(piece->position(), f.board->restingPosition(p));
        EXPECT_NEAR(piece->scale().x, 1.0f, 1e-4f);
    }
    f.play(0.2);
    EXPECT_EQ(f.board->tiles()[2 * 8 + 3].pickupGlow(), 1.0f) << "black's front men may move";
}

// Executions that come while a move still plays are queued behind it, each starting where the
// one before left the board; a taken piece stays on its square until the mover has landed.
TEST(CheckersBoardPresentation, MovesPlayOneAfterTheOtherAndTheTakenPieceGoesLast) {
    CheckersGameState state = CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
    while (state.possibleMoves().empty() || !state.possibleMoves().front().isCapture())
        state = state.applying(state.possibleMoves().back());
    auto records = state.movesAsData();
    const CheckersMove lead = state.moves().back();
    records.pop_back();
    TableFixture f({localSeat(), localSeat()});
    f.start(CheckersMatchFixture::running(records));
    // The resumed board slides into place first.
    f.play(0.2);
    const CheckersMove capture = state.possibleMoves().front();
    const auto leader = f.pieceOn(lead.from), mover = f.board->piece(state.board().square(capture.from)->id),
               taken = f.board->piece(state.board().square(*capture.captures)->id);
    f.receiver->receiveStateUpdate(
        {CheckersStateUpdateMessageData::move{lead.from.x, lead.from.y, lead.to.x, lead.to.y}});
    f.receiver->receiveStateUpdate(
        {CheckersStateUpdateMessageData::move{capture.from.x, capture.from.y, capture.to.x, capture.to.y}});
    ASSERT_EQ(f.game().gameState().moves().size(), records.size() + 2);

    f.play(0.15);
    EXPECT_GT(leader->position().y, geometry::pieceHeight + 0.01f) << "the first move is in the air";
    expectNear(mover->position(), geometry::squarePosition(capture.from));
    f.play(0.3);
    expectNear(leader->position(), geometry::squarePosition(lead.to));
    EXPECT_GT(mover->position().y, geometry::pieceHeight + 0.01f) << "the capture jumps next";
    expectNear(taken->position(), geometry::squarePosition(*capture.captures));

    ASSERT_TRUE(f.playUntil([&] { return f.game().isIdle(); }, 10.0));
    expectNear(mover->position(), geometry::squarePosition(capture.to));
    for (const CheckersPiecePosition& p : f.game().gameState().piecePositions())
        expectNear(f.board->piece(p.piece().id)->position(), f.board->restingPosition(p));
}

// Keeps what the table asks of the pick-up synchroniser; a test plays the other devices.
struct RecordingSynchronizer final : platform::PickupSynchronizer {
    std::map<std::int64_t, std::shared_ptr<platform::PickupSynchronizableObject>> objects;
    std::weak_ptr<platform::PickupSynchronizerListener> listener;
    std::vector<std::int64_t> started, stopped;

    void tick(double) override {}
    void setListener(const std::shared_ptr<platform::PickupSynchronizerListener>& l) override {
        listener = l;
    }
    void removeListener() override { listener.reset(); }
    using PickupSynchronizer::enableSynchronization;
    void enableSynchronization(std::int64_t id,
                               std::shared_ptr<platform::PickupSynchronizableObject> o) override {
        objects[id] = std::move(o);
    }
    void disableSynchronization(std::int64_t id) override { objects.erase(id); }
    void requestStartOwnership(const std::vector<std::int64_t>& ids) override {
        started.insert(started.end(), ids.begin(), ids.end());
    }
    void requestStopOwnership(const std::vector<std::int64_t>& ids) override {
        stopped.insert(stopped.end(), ids.begin(), ids.end());
    }
    void dropObjects(const std::vector<platform::NetworkParticipant>&) override {}
    void handle(const platform::PickupSynchronizationMessage&, const platform::NetworkParticipant&) override {
    }
    std::vector<platform::SynchronizedObjectDescription> serialize() const override { return {}; }
    void deserialize(const std::vector<platform::SynchronizedObjectDescription>&) override {}
};

platform::PlayerSlotState<Checkers> remoteSeat() {
    const platform::NetworkParticipant someoneElse{7, platform::PlayerName::defaultName(),
                                                   platform::firstParticipantEmoji};
    return platform::PlayerSlotState<Checkers>::player(
        platform::NetworkPlayer{someoneElse, platform::PlayerData{platform::PlayerColor::singlePlayerGray,
                                                                  platform::PlayerName::defaultName(),
                                                                  platform::GameCenterIconData{}}});
}

// The piece this device's player carries is offered to the others; while the other device's
// player is to move, only the pieces they may move follow what they carry; when they let go or
// leave, the whole board is put back as the stored state has it and the turn is shown again.
TEST(CheckersBoardPresentation, CarriedPiecesAreFollowedOnTheOtherDevices) {
    auto synchronizer = std::make_shared<RecordingSynchronizer>();
    CheckersBoardServices services;
    services.pickupSynchronizer = synchronizer;
    TableFixture f({remoteSeat(), localSeat()}, services);
    f.startNewMatch();
    ASSERT_EQ(synchronizer->objects.size(), 24u);
    auto follows = [&](const CheckersPosition& square) {
        return f.board->syncProxy(f.game().gameState().board().square(square)->id)->relaysIncoming;
    };
    EXPECT_FALSE(follows({3, 2})) << "black is this device's: nothing follows anybody";

    const auto carried = f.pieceOn({3, 2});
    const std::int64_t carriedId = index(f.game().gameState().board().square({3, 2})->id);
    f.board->pickedUp(*carried);
    EXPECT_EQ(synchronizer->started, std::vector<std::int64_t>{carriedId});
    carried->setPosition(geometry::squarePosition({4, 3}) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->dropped(*carried);
    EXPECT_EQ(synchronizer->stopped, std::vector<std::int64_t>{carriedId});
    f.loop.runUntilIdle();
    ASSERT_TRUE(f.playUntil([&] { return f.game().isIdle(); }, 10.0));
    ASSERT_EQ(f.game().gameState().currentTurn(), CheckersColor::white);

    struct Case {
        const char* name;
        CheckersPosition square;
        bool follows;
    };
    const Case cases[] = {
        {"a white man that may move", {2, 5}, true},
        {"a white man behind the front row", {1, 6}, false},
        {"a black man", {1, 2}, false},
    };
    const glm::vec3 lifted{0.0f, 0.03f, 0.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(follows(c.square), c.follows);
        const auto piece = f.pieceOn(c.square);
        synchronizer->objects.at(index(f.game().gameState().board().square(c.square)->id))
            ->setPosition(geometry::squarePosition(c.square) + lifted);
        EXPECT_EQ(piece->position().y > geometry::pieceHeight + 0.01f, c.follows);
    }
    ASSERT_FALSE(synchronizer->listener.expired());
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "the other device left" : "the other side let go");
        const auto followed = f.pieceOn({2, 5});
        synchronizer->objects.at(index(f.game().gameState().board().square({2, 5})->id))
            ->setPosition(geometry::squarePosition({2, 5}) + lifted);
        const auto nudged = f.pieceOn({1, 2});
        nudged->setPosition(geometry::squarePosition({1, 2}) + glm::vec3(0.01f, 0.0f, 0.0f));
        if (left)
            synchronizer->listener.lock()->cancelledSynchronization({});
        else
            synchronizer->listener.lock()->stoppedSynchronization({});
        EXPECT_FALSE(follows({2, 5})) << "the relays are off while the board is put back";
        f.play(0.05);
        EXPECT_GT(followed->position().y, geometry::pieceHeight + 0.001f) << "the pieces slide, not jump";
        f.play(0.1);
        expectNear(followed->position(), geometry::squarePosition({2, 5}));
        expectNear(nudged->position(), geometry::squarePosition({1, 2}));
        EXPECT_TRUE(follows({2, 5})) << "the turn is shown again";
    }

    f.receiver->receiveStateUpdate({CheckersStateUpdateMessageData::move{2, 5, 3, 4}});
    EXPECT_FALSE(follows({3, 4})) << "the move came: nothing follows until the next turn is shown";
    f.instance->tearDown();
    EXPECT_TRUE(synchronizer->objects.empty());
    EXPECT_TRUE(synchronizer->listener.expired());
}

// A piece still held when the turn ends (here the same player's move comes from another of their
// devices) is let go where it is: its move is sent against the old state and refused, the other
// devices stop following it, and it is no longer carried.
TEST(CheckersBoardPresentation, APieceHeldWhenTheTurnEndsIsLetGoWhereItIs) {
    auto synchronizer = std::make_shared<RecordingSynchronizer>();
    CheckersBoardServices services;
    services.pickupSynchronizer = synchronizer;
    TableFixture f({botSeat(), localSeat()}, services);
    f.startNewMatch();
    const auto carried = f.pieceOn({3, 2});
    const std::int64_t carriedId = index(f.game().gameState().board().square({3, 2})->id);
    f.board->pickedUp(*carried);
    carried->setPosition(geometry::squarePosition({4, 3}) + glm::vec3(0.0f, 0.03f, 0.0f));
    ASSERT_TRUE(synchronizer->stopped.empty());

    f.receiver->receiveStateUpdate({CheckersStateUpdateMessageData::move{1, 2, 0, 3}});
    f.play(1.0);
    EXPECT_EQ(synchronizer->stopped, std::vector<std::int64_t>{carriedId});
    ASSERT_EQ(f.game().gameState().moves().size(), 1u) << "the held piece's move came too late";
    EXPECT_EQ(f.game().gameState().currentTurn(), CheckersColor::white);
    f.board->heldMoved(*carried);
    f.board->dropped(*carried);
    EXPECT_EQ(synchronizer->stopped.size(), 1u) << "a later release finds nothing held";
}

// A click on a lit piece, then on a lit square; the piece slides there with the execution.
TEST(CheckersBoardPresentation, ClicksMoveAPieceAndItComesToRestOnItsSquare) {
    TableFixture f;
    f.startNewMatch();
    auto tile = [&](CheckersPosition s) -> const CheckersVisualTile& {
        return f.board->tiles()[static_cast<std::size_t>(s.y * 8 + s.x)];
    };
    EXPECT_EQ(tile({1, 2}).pickupGlow(), 1.0f);
    EXPECT_EQ(tile({0, 1}).pickupGlow(), 0.0f);
    const auto piece = f.pieceOn({1, 2});
    EXPECT_TRUE(f.board->hovers(*piece));
    EXPECT_FALSE(f.board->hovers(*f.pieceOn({0, 1})));
    f.board->pressed(*piece);
    EXPECT_GT(piece->position().y, geometry::pieceHeight) << "the picked piece floats";
    f.play(0.2);
    EXPECT_EQ(tile({0, 3}).dropGlow(), 1.0f);
    EXPECT_EQ(tile({2, 3}).dropGlow(), 1.0f);
    EXPECT_TRUE(f.board->hovers(*tile({2, 3}).entity()));
    f.board->pressed(*tile({2, 3}).entity());
    f.play(1.0);
    expectNear(piece->position(), geometry::squarePosition({2, 3}));
    EXPECT_EQ(tile({2, 3}).dropGlow(), 0.0f);
}

// The local player's glows come and go by a tenth each frame, and while a piece is picked only
// its targets glow; once the turn passes to the bot, what is still lit fades out over half a
// second.
TEST(CheckersBoardPresentation, TheTurnsGlowsComeByTenthsAndFadeOutForTheOtherSide) {
    TableFixture f;
    f.startNewMatch();
    auto tile = [&](CheckersPosition s) -> const CheckersVisualTile& {
        return f.board->tiles()[static_cast<std::size_t>(s.y * 8 + s.x)];
    };
    ASSERT_EQ(tile({1, 2}).pickupGlow(), 1.0f);
    f.board->pressed(*f.pieceOn({1, 2}));
    EXPECT_EQ(tile({2, 3}).dropGlow(), 0.0f) << "nothing shows before the next frame";
    const struct {
        int frames;
        float drop, pickup;
    } steps[] = {{1, 0.1f, 0.9f}, {4, 0.5f, 0.5f}, {5, 1.0f, 0.0f}, {5, 1.0f, 0.0f}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.frames; ++i)
            f.frame();
        EXPECT_NEAR(tile({2, 3}).dropGlow(), step.drop, 1e-5f);
        EXPECT_NEAR(tile({1, 2}).pickupGlow(), step.pickup, 1e-5f) << "the picked piece's own glow goes";
        EXPECT_NEAR(tile({3, 2}).pickupGlow(), step.pickup, 1e-5f) << "and the other movable pieces dim";
    }
    f.board->pressed(*tile({2, 3}).entity());
    f.loop.runUntilSettled();
    // The glows fade out at once with the move; nothing lights again while the bot moves.
    f.play(0.25);
    for (const auto& t : f.board->tiles()) {
        EXPECT_EQ(t.pickupGlow(), 0.0f);
        EXPECT_EQ(t.dropGlow(), 0.0f);
    }
}

// A piece let go over a square that no piece may move to goes home; over a square that another
// piece may reach it stays where it was let go; a drag cut short is a drop where the piece is. The
// move is sent each time, and the rules refuse all but the legal one.
TEST(CheckersBoardPresentation, ADropThatIsRefusedGoesHomeOnlyWhereNoPieceMayGo) {
    struct Case {
        const char* name;
        CheckersPosition over;
        bool cancelled;
        bool home;
        bool played;
    };
    const Case cases[] = {
        {"two rows ahead", {3, 4}, false, true, false},
        {"a square only another piece reaches", {0, 3}, false, false, false},
        {"cut short over its target", {4, 3}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        f.startNewMatch();
        const auto piece = f.pieceOn({3, 2});
        ASSERT_TRUE(f.board->picksUp(*piece));
        f.board->pickedUp(*piece);
        const glm::vec3 letGo = geometry::squarePosition(c.over) + glm::vec3(0.0f, 0.03f, 0.0f);
        piece->setPosition(letGo);
        if (c.cancelled)
            f.board->pickupCancelled(*piece);
        else
            f.board->dropped(*piece);
        f.play(1.0);
        EXPECT_EQ(f.game().gameState().moves().size(), c.played ? 1u : 0u);
        if (c.home)
            expectNear(piece->position(), geometry::squarePosition({3, 2}));
        else if (!c.played) {
            // Where it was let go, set down on the board.
            EXPECT_NEAR(piece->position().x, letGo.x, 1e-4f);
            EXPECT_NEAR(piece->position().z, letGo.z, 1e-4f);
        } else
            expectNear(piece->position(), geometry::squarePosition(c.over));
    }
}

// The squares a held piece may go to are lit, the one under it is marked, and a drop there moves it.
TEST(CheckersBoardPresentation, ADropOnALitSquareMovesThePiece) {
    TableFixture f;
    f.startNewMatch();
    const auto piece = f.pieceOn({3, 2});
    f.board->pickedUp(*piece);
    auto tile = [&](CheckersPosition s) -> const CheckersVisualTile& {
        return f.board->tiles()[static_cast<std::size_t>(s.y * 8 + s.x)];
    };
    f.play(0.2);
    EXPECT_EQ(tile({4, 3}).dropGlow(), 1.0f) << "the squares the held piece may go to are lit";
    piece->setPosition(geometry::squarePosition({4, 3}) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->heldMoved(*piece);
    EXPECT_TRUE(tile({4, 3}).isHovered());
    EXPECT_FALSE(tile({2, 3}).isHovered());
    f.board->dropped(*piece);
    f.play(1.0);
    ASSERT_EQ(f.game().gameState().moves().size(), 1u);
    expectNear(piece->position(), geometry::squarePosition({4, 3}));
}

// Captures send the taken piece to its place beside the board; a replayed record shows every
// piece where the state puts it.
TEST(CheckersBoardPresentation, ACapturedPieceLeavesTheBoard) {
    // Black (3,2)-(4,3), white (5,5)-(5,4)... reached by playing the first moves until a capture.
    CheckersGameState state = CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
    while (state.possibleMoves().empty() || !state.possibleMoves().front().isCapture())
        state = state.applying(state.possibleMoves().back());
    TableFixture f({localSeat(), localSeat()});
    f.start(CheckersMatchFixture::running(state.movesAsData()));
    const CheckersMove capture = state.possibleMoves().front();
    const CheckersPieceId takenId = state.board().square(*capture.captures)->id;
    f.receiver->receiveStateUpdate(
        {CheckersStateUpdateMessageData::move{capture.from.x, capture.from.y, capture.to.x, capture.to.y}});
    f.play(2.0);
    const CheckersPiecePosition rest = f.game().gameState().piecePosition(takenId);
    ASSERT_TRUE(std::holds_alternative<CheckersPiecePosition::Boneyard>(rest.value));
    expectNear(f.board->piece(takenId)->position(), f.board->restingPosition(rest));
    for (const CheckersPiecePosition& p : f.game().gameState().piecePositions())
        expectNear(f.board->piece(p.piece().id)->position(), f.board->restingPosition(p));
}

} // namespace
} // namespace checkers
