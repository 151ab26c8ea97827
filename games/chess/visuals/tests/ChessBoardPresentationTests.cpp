#include "games/chess/session/tests/ChessMatchFixture.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/ChessPieceGraveyardComponent.hpp"
#include "games/chess/visuals/ChessPromotionPicker.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"
#include "games/chess/visuals/tests/ChessTableFixture.hpp"

#include "host/scene/ModelEntity.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"
#include "platform/foundation/AppReview.hpp"
#include "platform/input/tests/RecordingInputCoordinator.hpp"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include <unordered_set>

namespace chess {
namespace {

using namespace chesswright;
using namespace testing;

// A person's piece slides at 0.2 m/s, anyone else's at 0.12 m/s, never longer than 1.75 s; a
// jump takes its distance at 0.2 m/s however far; a taken piece's hop 0.2 s more at 0.35 m/s.
TEST(ChessPieceMotion, DurationsFollowTheDistance) {
    struct Case {
        const char* name;
        double seconds, expected;
    };
    const Case cases[] = {
        {"a square, a person", motion::slideSeconds(0.05f, true), 0.25},
        {"a square, a bot", motion::slideSeconds(0.05f, false), 0.05 / 0.12},
        {"across, a bot", motion::slideSeconds(0.35f, false), 1.75},
        {"nowhere", motion::slideSeconds(0.0f, false), 0.0},
        {"a rook's jump", motion::jumpSeconds(0.1f), 0.5},
        {"a hop of 0.7", motion::captureHopSeconds(0.7f), 2.2},
        {"a hop of nothing", motion::captureHopSeconds(0.0f), 0.2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.seconds, c.expected, 1e-6) << c.name;
}

// Steps play one after another; an animation alongside runs beside them, and a step that holds
// keeps the next one waiting until it ends.
TEST(ChessAnimationQueue, AHoldingStepWaitsForTheAnimationAlongside) {
    ChessAnimationQueue queue;
    std::vector<std::string> log;
    float beside = -1.0f;
    queue.push({[&] {
                    queue.runAlongside(1.0, [&](float t) { beside = t; });
                    return 0.5;
                },
                [](float) {},
                [&] {
                    return queue.alongsideRunning();
                }});
    queue.pushAction([&] { log.push_back("next"); });
    queue.tick(0.6);
    EXPECT_EQ(beside, 0.0f) << "starts where it stands";
    queue.tick(0.5);
    EXPECT_TRUE(log.empty()) << "held while the animation alongside runs";
    EXPECT_NEAR(beside, 0.5f, 1e-6f);
    queue.tick(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"next"});
    EXPECT_EQ(beside, 1.0f);
    EXPECT_TRUE(queue.isIdle());
}

// The standing pieces of the three sets with a footprint cast a shadow each; the flat tokens,
// and a set the table does not know, cast none.
TEST(ChessBoardPresentation, OnlyTheStandingSetsCastShadows) {
    struct Case {
        std::int64_t cosmeticID;
        std::size_t shadows;
    };
    for (const Case c : {Case{0, 32}, Case{1, 32}, Case{2, 32}, Case{3, 0}, Case{7, 0}}) {
        ChessAssetManifest models = emptyModels();
        models.configuration.cosmeticID = c.cosmeticID;
        auto shadows = runner::SimpleAmbientOcclusionHandler::make(true, host::Entity::make("table"), 1.0f);
        TableFixture f({localSeat(), botSeat()}, models, shadows);
        f.startSettled(Chess::newGameCreationData({}));
        f.loop.runUntil([&] { return shadows->effects().size() >= c.shadows; }, 10.0);
        f.loop.runUntilSettled();
        EXPECT_EQ(shadows->effects().size(), c.shadows) << "set " << c.cosmeticID;
    }
}

// A drag lights the piece's squares; a drop on one sends the move, and the piece settles on it
// when the move comes back. The bot's answer then moves a black piece.
TEST(ChessBoardPresentation, ADraggedPieceSettlesOnItsSquareAndTheBotAnswers) {
    TableFixture f;
    f.startSettled(Chess::newGameCreationData({}));
    host::Entity& pawn = f.entityOn(GridPosition::e2);
    const int tag = f.tagOn(GridPosition::e2);
    f.board->pickedUp(pawn);
    EXPECT_EQ(f.board->litSquares(),
              (std::vector<BoardLocation>{BoardLocation(GridPosition::e3), BoardLocation(GridPosition::e4)}));
    const host::Vec3 overE4 =
        geometry::squareCentre(BoardLocation(GridPosition::e4)) + host::Vec3(0.012f, 0.03f, -0.01f);
    pawn.setPosition(overE4, f.board->root().get());
    f.board->dropped(pawn);
    EXPECT_TRUE(f.board->litSquares().empty());
    f.loop.runUntilSettled();
    EXPECT_EQ(f.board->squareOf(tag), BoardLocation(GridPosition::e4));
    f.play(0.5);
    const host::Vec3 rest = f.board->pieceEntity(tag)->position(f.board->root().get());
    EXPECT_NEAR(glm::distance(rest, geometry::squareCentre(BoardLocation(GridPosition::e4))), 0.0f, 1e-4f);

    f.play(2.0);
    EXPECT_EQ(f.instance->controller().colorToMove(), ChessPieceColor::white) << "the bot has answered";
    EXPECT_TRUE(f.board->isIdle());
}

TEST(ChessBoardPresentation, ADropOffTheBoardOrOnAnUnlitSquareReturnsThePiece) {
    const host::Vec3 drops[] = {
        {0.4f, 0.02f, 0.0f},                                                         // off the board
        geometry::squareCentre(BoardLocation(GridPosition::e5)),                     // not a move of the pawn
        geometry::squareCentre(BoardLocation(GridPosition::e2)) + host::Vec3(0.01f), // its own square
        {std::nanf(""), 0.02f, 0.0f},                                                // nowhere
    };
    for (const auto& drop : drops) {
        TableFixture f;
        f.startSettled(Chess::newGameCreationData({}));
        const int tag = f.tagOn(GridPosition::e2);
        // Let go turned a little, it turns back to stand as at rest on its way home.
        f.board->pieceEntity(tag)->setOrientation(glm::angleAxis(0.5f, host::Vec3(0.0f, 1.0f, 0.0f)));
        f.dragAndDrop(GridPosition::e2, drop);
        f.play(0.3);
        EXPECT_EQ(f.instance->controller().colorToMove(), ChessPieceColor::white) << "nothing was played";
        const host::Vec3 rest = f.board->pieceEntity(tag)->position(f.board->root().get());
        EXPECT_NEAR(glm::distance(rest, geometry::squareCentre(BoardLocation(GridPosition::e2))), 0.0f,
                    1e-4f);
        EXPECT_NEAR(std::abs(glm::dot(f.board->pieceEntity(tag)->orientation(), host::Quat(1, 0, 0, 0))),
                    1.0f, 1e-4f);
    }
}

// A piece's component tells how it moves: arriving on a new board, held, and let go on its own
// square, where it is set back at once and held on its square's centre for a moment; a captured
// piece gives the component up for its graveyard's.
TEST(ChessBoardPresentation, APiecesComponentFollowsItsArrivalItsHoldingAndItsCapture) {
    using State = ChessPieceComponent::State;
    TableFixture f({localSeat(), localSeat()});
    f.start(creationFromFen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1"));
    f.board->tick(1.0 / 60);
    const auto stateOn = [&](GridPosition square) {
        return f.entityOn(square).get<ChessPieceComponent>()->state;
    };
    EXPECT_EQ(stateOn(GridPosition::e4), State::animatingIn);
    f.play(2.1);
    EXPECT_EQ(stateOn(GridPosition::e4), State::placed);
    const auto* pawn = f.entityOn(GridPosition::e4).get<ChessPieceComponent>();
    EXPECT_EQ(pawn->color, ChessPieceColor::white);
    EXPECT_EQ(pawn->type, ChessPieceType::pawn);
    EXPECT_EQ(pawn->tag, f.tagOn(GridPosition::e4));
    EXPECT_EQ(pawn->restingSquare(), BoardLocation(GridPosition::e4));

    host::Entity& piece = f.entityOn(GridPosition::e4);
    f.board->pickedUp(piece);
    EXPECT_EQ(stateOn(GridPosition::e4), State::moving);
    const host::Vec3 e4 = geometry::squareCentre(BoardLocation(GridPosition::e4));
    piece.setPosition(e4 + host::Vec3(0.01f, 0.02f, 0.01f), f.board->root().get());
    f.board->dropped(piece);
    f.board->tick(1.0 / 60);
    EXPECT_NEAR(glm::distance(piece.position(f.board->root().get()), e4), 0.0f, 1e-6f) << "set back at once";
    EXPECT_EQ(stateOn(GridPosition::e4), State::placed);
    piece.setPosition(e4 + host::Vec3(0.01f, 0.0f, 0.0f), f.board->root().get());
    f.board->tick(1.0 / 60);
    EXPECT_NEAR(glm::distance(piece.position(f.board->root().get()), e4), 0.0f, 1e-6f) << "and held there";
    f.play(0.25);
    piece.setPosition(e4 + host::Vec3(0.01f, 0.0f, 0.0f), f.board->root().get());
    f.board->tick(1.0 / 60);
    EXPECT_GT(glm::distance(piece.position(f.board->root().get()), e4), 0.005f) << "for 0.2 s";
    piece.setPosition(e4, f.board->root().get());

    const int victim = f.tagOn(GridPosition::d5);
    f.board->pressed(piece);
    f.board->pressed(f.entityOn(GridPosition::d5));
    f.loop.runUntilSettled();
    f.play(3.0);
    EXPECT_FALSE(f.board->pieceEntity(victim)->has<ChessPieceComponent>());
    EXPECT_EQ(f.board->findPieceEntity(victim), nullptr) << "only pieces in play are found by their tag";
    EXPECT_EQ(f.board->findPieceEntity(f.tagOn(GridPosition::d5)).get(), &f.entityOn(GridPosition::d5));
    EXPECT_EQ(f.board->findPieceEntity(ChessPieceType::king, ChessPieceColor::black).get(),
              &f.entityOn(GridPosition::e8));
    EXPECT_EQ(f.board->findPieceEntity(ChessPieceType::pawn, ChessPieceColor::black), nullptr);
    EXPECT_TRUE(f.board->pieceEntity(victim)->has<ChessPieceGraveyardComponent>());
    const auto* moved = f.entityOn(GridPosition::d5).get<ChessPieceComponent>();
    EXPECT_EQ(std::pair(moved->positionWhenGrabbedX, moved->positionWhenGrabbedY),
              std::pair(std::int64_t{3}, std::int64_t{4}));
}

// A piece taken in hand, by a drag or by a tap, sounds its grab; one let go on its own square
// is set down with its kind's place sound.
TEST(ChessBoardPresentation, TakingAPieceInHandIsHeardAndSettingItBackToo) {
    using platform::testing::FakeAudioGroup;
    using platform::testing::RecordingAudio;
    using Play = RecordingAudio::Event::Kind;
    ChessAssetManifest models = emptyModels();
    auto grab = std::make_shared<RecordingAudio>(0.2), pawnDown = std::make_shared<RecordingAudio>(0.2);
    models.grabSound = std::make_shared<FakeAudioGroup>(std::vector{grab});
    models.placeSounds[static_cast<std::size_t>(ChessPieceType::pawn)] =
        std::make_shared<FakeAudioGroup>(std::vector{pawnDown});
    TableFixture f({localSeat(), localSeat()}, models);
    f.startSettled(Chess::newGameCreationData({}));
    const int arrivals = pawnDown->count(Play::play);
    f.board->pressed(f.entityOn(GridPosition::d2));
    f.loop.runUntilSettled();
    EXPECT_EQ(f.board->selectedTag(), f.tagOn(GridPosition::d2));
    EXPECT_EQ(grab->count(Play::play), 1) << "a tap";
    f.board->pressed(f.entityOn(GridPosition::d2));
    f.dragAndDrop(GridPosition::e2, geometry::squareCentre(BoardLocation(GridPosition::e2)));
    EXPECT_EQ(grab->count(Play::play), 2) << "a drag";
    EXPECT_EQ(pawnDown->count(Play::play), arrivals + 1) << "set back on its square";
}

// The pieces in play listen for input, the graveyard's never do; a restart forgets every piece
// of the old match before the new ones come, and the teardown forgets everything.
TEST(ChessBoardPresentation, OnlyPiecesInPlayListenAndARestartForgetsTheOldOnes) {
    TableFixture f({localSeat(), localSeat()});
    auto restored = creationFromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    restored.statitics.capturedPieces = {{ChessPieceColor::black, ChessPieceType::queen, false},
                                         {ChessPieceColor::white, ChessPieceType::rook, false}};
    f.startSettled(restored);
    const std::size_t fixed = f.input->listening.size() - 2; // the board and its markers
    EXPECT_TRUE(f.input->listens(&f.entityOn(GridPosition::e1)));
    EXPECT_TRUE(f.input->listens(&f.entityOn(GridPosition::e8)));
    // Held, so that no entity of the new match can take its address.
    const std::shared_ptr<host::Entity> oldKing = f.board->pieceEntity(f.tagOn(GridPosition::e1));

    f.instance->restart(Chess::newGameCreationData({}), platform::GamePlayerSlots<Chess>{f.slots});
    f.loop.runUntilSettled();
    f.play(2.0);
    EXPECT_EQ(f.input->listening.size(), fixed + 32);
    EXPECT_FALSE(f.input->listens(oldKing.get()));
    f.board->tearDown();
    EXPECT_TRUE(f.input->listening.empty());
}

// A click selects a piece and lights its squares; a click on a lit square, or on an opponent's
// piece standing on one, plays the move. A second click on the piece lets it go.
TEST(ChessBoardPresentation, ClickThenClickPlaysAMoveAndCapturesGoToTheGraveyard) {
    TableFixture f({localSeat(), localSeat()});
    f.startSettled(creationFromFen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1"));
    host::Entity& pawn = f.entityOn(GridPosition::e4);
    f.board->pressed(pawn);
    EXPECT_EQ(f.board->selectedTag(), f.tagOn(GridPosition::e4));
    EXPECT_EQ(f.board->litSquares().size(), 2u) << "e5 and the capture on d5";
    // The scene's scaler grows the selected piece a fifth larger in a tenth of a second, and back.
    const auto scaleAfter = [&](double seconds) {
        platform::ScalerSystem::step(pawn, seconds);
        return pawn.scale().x;
    };
    const float halfway = scaleAfter(0.05);
    EXPECT_GT(halfway, 1.05f) << "growing";
    EXPECT_LT(halfway, 1.15f) << "not yet grown";
    EXPECT_NEAR(scaleAfter(0.05), 1.2f, 1e-6f) << "the selected piece stands larger";
    f.board->pressed(pawn);
    EXPECT_FALSE(f.board->selectedTag().has_value());
    EXPECT_GT(scaleAfter(0.05), 1.05f) << "shrinking";
    EXPECT_NEAR(scaleAfter(0.05), 1.0f, 1e-6f);
    EXPECT_TRUE(f.board->litSquares().empty());

    const int victim = f.tagOn(GridPosition::d5);
    f.board->pressed(pawn);
    f.board->pressed(f.entityOn(GridPosition::d5));
    f.loop.runUntilSettled();
    ASSERT_NE(f.at(GridPosition::d5), nullptr);
    EXPECT_EQ(f.at(GridPosition::d5)->color, Color::white);
    // The taken piece's capture starts at once (the pawn is already near): it stands a moment,
    // 0.2 s, and is then on its way out while the pawn still arrives; the table is busy until
    // both are done.
    const int pawnTag = f.tagOn(GridPosition::d5);
    const host::Vec3 d5 = geometry::squareCentre(BoardLocation(GridPosition::d5));
    const auto victimFromD5 = [&] {
        return glm::distance(f.board->pieceEntity(victim)->position(f.board->root().get()), d5);
    };
    f.board->tick(1.0 / 60);
    f.board->tick(1.0 / 60);
    EXPECT_LT(victimFromD5(), 1e-4f) << "it waits";
    EXPECT_GT(glm::distance(f.board->pieceEntity(pawnTag)->position(f.board->root().get()), d5), 1e-3f);
    f.play(0.25);
    EXPECT_GT(victimFromD5(), 1e-4f) << "and then hops";
    EXPECT_FALSE(f.board->isIdle());
    f.play(3.0);
    EXPECT_TRUE(f.board->isIdle());
    EXPECT_NEAR(glm::distance(f.board->pieceEntity(pawnTag)->position(f.board->root().get()), d5), 0.0f,
                1e-4f);
    EXPECT_FALSE(f.board->squareOf(victim).has_value());
    EXPECT_NEAR(f.board->pieceEntity(victim)->position(f.board->root().get()).x,
                f.board->graveyardPlot(ChessPieceColor::black, 0).x, 1e-4f);
    EXPECT_EQ(f.board->pieceEntity(victim)->parent()->name(), "White Player's Graveyard")
        << "the taken black piece is filed into white's graveyard";

    // Black answers by a click on a lit marker.
    f.board->pressed(f.entityOn(GridPosition::e8));
    const auto lit = f.board->litSquares();
    ASSERT_FALSE(lit.empty());
    f.board->markerClicked(*f.board->markers()[0]);
    f.loop.runUntilSettled();
    EXPECT_NE(f.board->pieceEntity(f.tagOn(GridPosition::e1)), nullptr);
    EXPECT_EQ(f.instance->controller().colorToMove(), ChessPieceColor::white);
}

// A capture between pieces that have the fight's parts is fought: the capturing piece stops
// short, the two fight and the broken piece goes to its graveyard once the capturing piece has
// taken the square; plain pieces hop off, with their capture sound, as the capturing piece comes
// near, land without a sound and are filed into their graveyard once the move has been shown.
TEST(ChessBoardPresentation, ACaptureIsFoughtWhenBothPiecesCanFight) {
    using platform::testing::FakeAudioGroup;
    using platform::testing::RecordingAudio;
    using Play = RecordingAudio::Event::Kind;
    for (const bool fighting : {true, false}) {
        ChessAssetManifest models = emptyModels();
        if (fighting) {
            for (auto& colour : models.pieces) {
                for (auto& piece : colour) {
                    for (const char* part :
                         {"StaticModel", "AttackReference", "ShatterReference", "Vfx_Sparks"})
                        piece.entity->addChild(host::ModelEntity::make(part));
                }
            }
        }
        auto strike = std::make_shared<RecordingAudio>(1.5), taken = std::make_shared<RecordingAudio>(0.5),
             knock = std::make_shared<RecordingAudio>(0.3);
        models.attackSounds.fill(std::make_shared<FakeAudioGroup>(std::vector{strike}));
        models.captureSounds.fill(std::make_shared<FakeAudioGroup>(std::vector{taken}));
        models.knockSound = std::make_shared<FakeAudioGroup>(std::vector{knock});
        TableFixture f({localSeat(), localSeat()}, models);
        f.startSettled(creationFromFen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1"));
        const int victim = f.tagOn(GridPosition::d5), pawn = f.tagOn(GridPosition::e4);
        const host::Quat atRest = f.board->pieceEntity(pawn)->orientation();
        f.board->pressed(f.entityOn(GridPosition::e4));
        f.board->pressed(f.entityOn(GridPosition::d5));
        f.loop.runUntilSettled();
        EXPECT_FALSE(f.board->squareOf(victim).has_value()) << "the taken piece is out of play at once";
        const host::Vec3 d5 = geometry::squareCentre(BoardLocation(GridPosition::d5));
        auto distanceToD5 = [&](int tag) {
            return glm::distance(f.board->pieceEntity(tag)->position(f.board->root().get()), d5);
        };
        // The pawn's slide of a diagonal square takes about 0.6 s; a second later a fight is on.
        f.play(1.6);
        auto& victimEntity = *f.board->pieceEntity(victim);
        if (fighting) {
            EXPECT_TRUE(victimEntity.findEntity("ShatterReference")->isEnabled());
            EXPECT_TRUE(f.board->pieceEntity(pawn)->findEntity("AttackReference")->isEnabled());
            EXPECT_LT(distanceToD5(victim), 0.03f) << "the taken piece stands its ground";
            EXPECT_GT(distanceToD5(pawn), 0.015f) << "the capturing piece stopped short";
            EXPECT_EQ(strike->count(Play::play), 1);
            EXPECT_EQ(taken->count(Play::play), 0) << "the capture sounds at the hit";
        } else {
            EXPECT_NEAR(distanceToD5(pawn), 0.0f, 1e-4f);
            EXPECT_EQ(taken->count(Play::play), 1);
        }
        f.play(5.0);
        EXPECT_TRUE(f.board->isIdle());
        EXPECT_NEAR(distanceToD5(pawn), 0.0f, 1e-4f);
        EXPECT_NEAR(std::abs(glm::dot(f.board->pieceEntity(pawn)->orientation(), atRest)), 1.0f, 1e-4f)
            << "white stands as at rest";
        const host::Vec3 slot = f.board->graveyardPlot(ChessPieceColor::black, 0);
        EXPECT_NEAR(glm::distance(victimEntity.position(f.board->root().get()), slot), 0.0f, 1e-4f);
        EXPECT_EQ(strike->count(Play::play), fighting ? 1 : 0);
        EXPECT_EQ(taken->count(Play::play), 1);
        EXPECT_EQ(knock->count(Play::play), 0) << "no piece lands with a knock";
        EXPECT_EQ(victimEntity.parent()->name(), "White Player's Graveyard");
        if (fighting) {
            EXPECT_TRUE(victimEntity.findEntity("StaticModel")->isEnabled());
            EXPECT_FALSE(victimEntity.findEntity("ShatterReference")->isEnabled());
            EXPECT_FALSE(f.board->pieceEntity(pawn)->findEntity("AttackReference")->isEnabled());
        }
    }
}

// The promoted pawn's new piece stands at once, under the same tag, and the table holds it for
// 1.5 s before it shows anything else.
TEST(ChessBoardPresentation, APromotedPawnTakesItsNewModelAndTheTableHoldsIt) {
    TableFixture f({localSeat(), localSeat()});
    f.startSettled(creationFromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    const int tag = f.tagOn(GridPosition::a7);
    auto before = f.board->pieceEntity(tag);
    f.dragAndDrop(GridPosition::a7, geometry::squareCentre(BoardLocation(GridPosition::a8)));
    f.pages->promotionChoice(ChessPieceType::queen);
    f.loop.runUntilSettled();
    ASSERT_TRUE(f.playUntil([&] { return f.board->pieceEntity(tag) != before; }, 1.0));
    EXPECT_EQ(f.board->pieceEntity(tag)->parent(), f.board->root().get());
    EXPECT_EQ(before->parent(), nullptr);
    f.play(1.4);
    EXPECT_FALSE(f.board->isIdle()) << "the new piece is still held";
    EXPECT_FALSE(f.board->hovers(f.entityOn(GridPosition::e8))) << "nothing answers the pointer meanwhile";
    f.play(0.2);
    EXPECT_TRUE(f.board->isIdle());
    EXPECT_TRUE(f.board->hovers(f.entityOn(GridPosition::e8)));
}

// Whether the hint box is shown, as the table asks its widgets.
struct HintVisibility final : ChessTableWidgets {
    bool shown = false;
    void setOccupants(const platform::PlayerSlotOccupant&, const platform::PlayerSlotOccupant&) override {}
    void setHintMessage(const platform::QFString&, const platform::QFString&) override {}
    void setHintNote(const platform::QFString&, bool) override {}
    void showHint() override { shown = true; }
    void hideHint() override { shown = false; }
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
};

// The hint that asks the player to pick a piece shows once the new board's pieces may be taken:
// not while they arrive, nor while a restart's new board arrives.
TEST(ChessBoardPresentation, TheTurnHintShowsOnceAPieceCanBeTaken) {
    auto hint = std::make_shared<HintVisibility>();
    TableFixture f({localSeat(), botSeat()}, emptyModels(), nullptr, hint);
    f.start(Chess::newGameCreationData({}));
    double elapsed = 0.0;
    for (const double at : {0.0, 0.9, 1.9}) {
        f.play(at - elapsed);
        elapsed = at;
        EXPECT_FALSE(hint->shown) << at;
        EXPECT_FALSE(f.board->picksUp(f.entityOn(GridPosition::e2))) << at;
    }
    f.play(0.2);
    EXPECT_TRUE(hint->shown);
    EXPECT_TRUE(f.board->picksUp(f.entityOn(GridPosition::e2)));

    f.instance->restart(Chess::newGameCreationData({}), platform::GamePlayerSlots<Chess>{f.slots});
    f.play(1.0);
    EXPECT_FALSE(hint->shown) << "a restart's board arrives first";
    f.play(1.1);
    EXPECT_TRUE(hint->shown);
}

// A pawn clicked onto its last rank goes there, and takes what stands there, while the page asks
// for its new type: it slides at 0.12 m/s (not a person's 0.2 m/s) and is set down with the piece
// sound, and the piece it takes sets off with it. The choice then only changes its model, silently.
TEST(ChessBoardPresentation, APromotingPawnArrivesAndCapturesWhileItsTypeIsAskedFor) {
    using platform::testing::FakeAudioGroup;
    using platform::testing::RecordingAudio;
    using Play = RecordingAudio::Event::Kind;
    ChessAssetManifest models = emptyModels();
    auto setDown = std::make_shared<RecordingAudio>(0.3), slide = std::make_shared<RecordingAudio>(0.3);
    models.placePieceSound = std::make_shared<FakeAudioGroup>(std::vector{setDown});
    models.slideSound = std::make_shared<FakeAudioGroup>(std::vector{slide});
    TableFixture f({localSeat(), localSeat()}, models);
    f.startSettled(creationFromFen("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1"));
    const int pawn = f.tagOn(GridPosition::b7), rook = f.tagOn(GridPosition::a8);
    f.board->pressed(f.entityOn(GridPosition::b7));
    f.board->pressed(f.entityOn(GridPosition::a8));
    f.loop.runUntilSettled();
    ASSERT_EQ(f.pages->page, SilentChessPages::Page::promotion);
    const host::Vec3 a8 = geometry::squareCentre(BoardLocation(GridPosition::a8));
    const auto fromA8 = [&](int tag) {
        return glm::distance(f.board->pieceEntity(tag)->position(f.board->root().get()), a8);
    };
    EXPECT_FALSE(f.board->squareOf(rook).has_value()) << "the taken piece is out of play at once";
    f.play(0.45);
    EXPECT_GT(fromA8(pawn), 1e-3f) << "still on its way";
    EXPECT_GT(fromA8(rook), 1e-3f) << "the taken piece is on its way out";
    EXPECT_EQ(setDown->count(Play::play), 1);
    EXPECT_EQ(slide->count(Play::play), 0);
    f.play(3.0);
    EXPECT_TRUE(f.board->isIdle());
    EXPECT_EQ(f.pages->page, SilentChessPages::Page::promotion) << "the type is still to be chosen";
    EXPECT_NEAR(fromA8(pawn), 0.0f, 1e-4f);
    const host::Vec3 slot = f.board->graveyardPlot(ChessPieceColor::black, 0);
    EXPECT_NEAR(glm::distance(f.board->pieceEntity(rook)->position(f.board->root().get()), slot), 0.0f,
                1e-4f);

    f.pages->promotionChoice(ChessPieceType::queen);
    f.loop.runUntilSettled();
    f.play(2.0);
    EXPECT_TRUE(f.board->isIdle());
    EXPECT_EQ(f.at(GridPosition::a8)->type, PieceType::queen);
    EXPECT_NEAR(fromA8(pawn), 0.0f, 1e-4f) << "the new piece stands where the pawn went";
    EXPECT_NEAR(glm::distance(f.board->pieceEntity(rook)->position(f.board->root().get()), slot), 0.0f, 1e-4f)
        << "the taken piece is filed once";
    EXPECT_EQ(setDown->count(Play::play), 1) << "the new model comes without a sound";
    EXPECT_EQ(slide->count(Play::play), 0);
}

// A promoting pawn that takes a piece it can fight (the jade and brass set) fights it from the
// start, beside its slide: it does not stop short but slides onto the square, and the table waits
// for both before the type may change; the broken piece is then filed into its graveyard.
TEST(ChessBoardPresentation, APromotionsFightSetsOffWithThePawnsSlide) {
    ChessAssetManifest models = emptyModels();
    for (auto& colour : models.pieces) {
        for (auto& piece : colour) {
            for (const char* part : {"StaticModel", "AttackReference", "ShatterReference", "Vfx_Sparks"})
                piece.entity->addChild(host::Entity::make(part));
        }
    }
    TableFixture f({localSeat(), localSeat()}, models);
    f.startSettled(creationFromFen("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1"));
    const int pawn = f.tagOn(GridPosition::b7), rook = f.tagOn(GridPosition::a8);
    f.board->pressed(f.entityOn(GridPosition::b7));
    f.board->pressed(f.entityOn(GridPosition::a8));
    f.loop.runUntilSettled();
    f.play(0.1);
    EXPECT_TRUE(f.board->pieceEntity(pawn)->findEntity("AttackReference")->isEnabled()) << "the fight is on";
    EXPECT_TRUE(f.board->pieceEntity(rook)->findEntity("ShatterReference")->isEnabled());
    const host::Vec3 a8 = geometry::squareCentre(BoardLocation(GridPosition::a8));
    // The diagonal slide of about 7 cm at 0.12 m/s takes some 0.6 s; the fight 3.5 s.
    f.play(1.0);
    EXPECT_NEAR(glm::distance(f.board->pieceEntity(pawn)->position(f.board->root().get()), a8), 0.0f, 1e-4f)
        << "the pawn slid all the way onto the square";
    EXPECT_FALSE(f.board->isIdle()) << "the table waits for the fight";
    f.play(3.0);
    EXPECT_TRUE(f.board->isIdle());
    EXPECT_FALSE(f.board->pieceEntity(pawn)->findEntity("AttackReference")->isEnabled());
    EXPECT_TRUE(f.board->pieceEntity(rook)->findEntity("StaticModel")->isEnabled()) << "filed at rest";
    const host::Vec3 slot = f.board->graveyardPlot(ChessPieceColor::black, 0);
    EXPECT_NEAR(glm::distance(f.board->pieceEntity(rook)->position(f.board->root().get()), slot), 0.0f,
                1e-4f);
}

// A check marks the square of the checking piece on the board; stepping out of it clears the mark.
TEST(ChessBoardPresentation, TheCheckingPieceIsMarkedUntilTheCheckEnds) {
    TableFixture f({localSeat(), localSeat()});
    f.startSettled(creationFromFen("4r2k/8/8/8/8/8/8/4K3 w - - 0 1"));
    EXPECT_EQ(f.board->checkingSquares(), std::vector{BoardLocation(GridPosition::e8)});

    f.play(0.1);
    auto threatened = [&](GridPosition square) {
        return f.entityOn(square).get<ChessPieceUIComponent>()->currentIsThreatened;
    };
    EXPECT_TRUE(threatened(GridPosition::e1)) << "the king in check glows";
    EXPECT_FALSE(threatened(GridPosition::h8));

    f.dragAndDrop(GridPosition::e1, geometry::squareCentre(BoardLocation(GridPosition::d1)));
    EXPECT_TRUE(f.board->checkingSquares().empty());
    f.play(0.5);
    EXPECT_FALSE(threatened(GridPosition::d1)) << "out of check";
}

// A turned piece carried low past another pushes it aside, and the pushed piece glides back to
// its square once the carried piece is let go. The flat tokens seen from above push nothing.
TEST(ChessBoardPresentation, ACarriedPiecePushesItsNeighboursAsideUntilLetGo) {
    for (const std::int64_t skin : {std::int64_t{0}, std::int64_t{3}}) {
        auto models = emptyModels();
        models.configuration.cosmeticID = skin;
        TableFixture f({localSeat(), botSeat()}, models);
        f.startSettled(Chess::newGameCreationData({}));
        host::Entity& knight = f.entityOn(GridPosition::g1);
        const host::Vec3 f2 = geometry::squareCentre(BoardLocation(GridPosition::f2));
        ASSERT_TRUE(f.board->picksUp(knight));
        f.board->pickedUp(knight);
        knight.setPosition(f2 + host::Vec3(0.008f, 0.0f, 0.0f), f.board->root().get());
        f.play(0.1);
        const float pushed = f2.x - f.positionOf(GridPosition::f2).x;
        if (skin == 3) {
            EXPECT_EQ(pushed, 0.0f) << "the tokens are never pushed";
        } else {
            EXPECT_GT(pushed, 0.01f) << "the pawn gives way";
        }
        EXPECT_EQ(f.positionOf(GridPosition::e2), geometry::squareCentre(BoardLocation(GridPosition::e2)))
            << "a piece out of reach stays";

        knight.setPosition(geometry::squareCentre(BoardLocation(GridPosition::f3)), f.board->root().get());
        f.board->dropped(knight);
        f.loop.runUntilSettled();
        f.play(0.4);
        if (skin == 0) {
            EXPECT_GT(f2.x - f.positionOf(GridPosition::f2).x, 0.0f) << "still on its way back";
        }
        f.play(0.5);
        EXPECT_NEAR(glm::distance(f.positionOf(GridPosition::f2), f2), 0.0f, 1e-5f) << skin;
    }
}

// A captured piece beside the board is pushed aside by a piece carried past it as pieces in play
// are, is not drawn onto the board by it, and glides back to its place once the piece is let go.
TEST(ChessBoardPresentation, ACapturedPieceIsPushedBesideTheBoardAndGlidesBackToItsPlace) {
    auto models = emptyModels();
    models.configuration.cosmeticID = 0;
    TableFixture f({localSeat(), localSeat()}, models);
    f.startSettled(creationFromFen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1"));
    const int victim = f.tagOn(GridPosition::d5);
    f.dragAndDrop(GridPosition::e4, geometry::squareCentre(BoardLocation(GridPosition::d5)));
    f.play(3.0);
    const host::Vec3 slot = f.board->graveyardPlot(ChessPieceColor::black, 0);
    auto taken = f.board->pieceEntity(victim);
    ASSERT_NEAR(glm::distance(taken->position(f.board->root().get()), slot), 0.0f, 1e-4f);
    f.dragAndDrop(GridPosition::e8, geometry::squareCentre(BoardLocation(GridPosition::d8)));
    f.play(3.0);

    host::Entity& king = f.entityOn(GridPosition::e1);
    ASSERT_TRUE(f.board->picksUp(king));
    f.board->pickedUp(king);
    king.setPosition(slot - host::Vec3(0.008f, 0.0f, 0.0f), f.board->root().get());
    f.play(0.1);
    const host::Vec3 pushed = taken->position(f.board->root().get());
    EXPECT_GT(pushed.x - slot.x, 0.01f) << "the captured pawn gives way, away from the board";

    king.setPosition(slot + host::Vec3(0.0f, 0.0f, 0.1f), f.board->root().get());
    f.board->dropped(king);
    f.loop.runUntilSettled();
    f.play(1.0);
    EXPECT_NEAR(glm::distance(taken->position(f.board->root().get()), slot), 0.0f, 1e-5f)
        << "back in its place";
    EXPECT_NEAR(glm::distance(f.positionOf(GridPosition::e1),
                              geometry::squareCentre(BoardLocation(GridPosition::e1))),
                0.0f, 1e-5f);
}

// Only a piece that has somewhere to go answers the pointer: at the start the rooks do not.
TEST(ChessBoardPresentation, OnlyAPieceThatCanMoveIsLiftedUnderThePointer) {
    TableFixture f;
    f.startSettled(Chess::newGameCreationData({}));
    EXPECT_FALSE(f.board->hovers(f.entityOn(GridPosition::a1)));
    EXPECT_FALSE(f.board->hovers(f.entityOn(GridPosition::e1)));
    EXPECT_TRUE(f.board->hovers(f.entityOn(GridPosition::b1)));
    EXPECT_TRUE(f.board->hovers(f.entityOn(GridPosition::e2)));
    f.board->setHovered(f.entityOn(GridPosition::a1), true);
    EXPECT_NEAR(f.entityOn(GridPosition::a1).scale().x, 1.0f, 1e-6f) << "not lifted";
}

// A carried piece hovers the lit square's marker under it and leaves the cancel marker on its
// own square; off its squares its own square's marker is the one hovered. The hint asks for a
// square meanwhile.
TEST(ChessBoardPresentation, TheSquareUnderACarriedPieceLightsAndUnlights) {
    TableFixture f;
    f.startSettled(Chess::newGameCreationData({}));
    const auto hint = [&f] {
        return f.board->hintMessageShown();
    };
    EXPECT_EQ(hint(), platform::QFString::localized("Chess.Hint.PickValidPiece"));
    EXPECT_FALSE(f.board->cancelSquare().has_value());
    EXPECT_FALSE(f.board->hoveredMarkerSquare().has_value());

    host::Entity& pawn = f.entityOn(GridPosition::e2);
    f.board->pickedUp(pawn);
    struct Step {
        const char* name;
        host::Vec3 over;
        std::optional<GridPosition> lit;
    };
    const Step steps[] = {
        {"over e4", geometry::squareCentre(BoardLocation(GridPosition::e4)) + host::Vec3(0.01f, 0.03f, 0.0f),
         GridPosition::e4},
        {"over e5, out of reach", geometry::squareCentre(BoardLocation(GridPosition::e5)), std::nullopt},
        {"over e3", geometry::squareCentre(BoardLocation(GridPosition::e3)), GridPosition::e3},
        {"off the board", {0.4f, 0.03f, 0.0f}, std::nullopt},
    };
    for (const Step& step : steps) {
        pawn.setPosition(step.over, f.board->root().get());
        f.frame();
        EXPECT_EQ(f.board->grabState().hoveredTile,
                  step.lit ? std::optional(BoardLocation(*step.lit)) : std::nullopt)
            << step.name;
        EXPECT_EQ(f.board->hoveredMarkerSquare(), BoardLocation(step.lit.value_or(GridPosition::e2)))
            << step.name;
        EXPECT_EQ(f.board->cancelSquare(), BoardLocation(GridPosition::e2)) << step.name;
        EXPECT_EQ(hint(), platform::QFString::localized("Chess.Hint.PickValidSquare")) << step.name;
    }
    pawn.setPosition(geometry::squareCentre(BoardLocation(GridPosition::e2)), f.board->root().get());
    f.board->dropped(pawn);
    f.frame();
    EXPECT_FALSE(f.board->grabState().hoveredTile.has_value());
    EXPECT_FALSE(f.board->cancelSquare().has_value());
    EXPECT_FALSE(f.board->hoveredMarkerSquare().has_value());
    EXPECT_EQ(hint(), platform::QFString::localized("Chess.Hint.PickValidPiece"));
}

// A selected piece hovers the marker of the lit square the pointer is over.
TEST(ChessBoardPresentation, TheLitSquareUnderThePointerLightsForASelectedPiece) {
    TableFixture f;
    f.startSettled(Chess::newGameCreationData({}));
    f.board->pressed(f.entityOn(GridPosition::g1));
    const auto lit = f.board->litSquares();
    ASSERT_EQ(lit.size(), 2u);
    f.board->markerHovered(*f.board->markers()[1], true);
    f.frame();
    EXPECT_EQ(f.board->grabState().hoveredTile, lit[1]);
    EXPECT_EQ(f.board->hoveredMarkerSquare(), lit[1]);
    // The pointer may come onto the next square before the last one is told it left.
    f.board->markerHovered(*f.board->markers()[0], true);
    f.board->markerHovered(*f.board->markers()[1], true);
    f.board->markerHovered(*f.board->markers()[0], false);
    f.frame();
    EXPECT_EQ(f.board->grabState().hoveredTile, lit[1]);
    f.board->markerHovered(*f.board->markers()[1], false);
    f.frame();
    EXPECT_FALSE(f.board->grabState().hoveredTile.has_value());
    EXPECT_EQ(f.board->hoveredMarkerSquare(), BoardLocation(GridPosition::g1));
}

// Between a castling's king and its rook the table pauses 0.7 s and the hint says "Castling";
// then the rook jumps and the turn's hint returns.
TEST(ChessBoardPresentation, ACastlingPausesWithItsHintBeforeTheRookJumps) {
    TableFixture f({localSeat(), localSeat()});
    f.startSettled(creationFromFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    const int rook = f.tagOn(GridPosition::h1);
    const auto rookAt = [&f, rook](GridPosition square) {
        return glm::distance(f.board->pieceEntity(rook)->position(f.board->root().get()),
                             geometry::squareCentre(BoardLocation(square))) < 1e-4f;
    };
    const auto castling = platform::QFString::localized("Chess.CastlingText");
    f.dragAndDrop(GridPosition::e1, geometry::squareCentre(BoardLocation(GridPosition::g1)));
    ASSERT_TRUE(f.playUntil([&] { return f.board->hintMessageShown() == castling; }, 1.0));
    EXPECT_FALSE(f.board->hintHeaderShown().has_value());
    f.play(0.6);
    EXPECT_EQ(f.board->hintMessageShown(), castling);
    EXPECT_TRUE(rookAt(GridPosition::h1)) << "the rook waits";
    // It jumps over the king on an arc whose top lies three quarters of 0.13 above the board.
    float highest = 0.0f;
    f.playUntil(
        [&] {
            highest = std::max(highest, f.board->pieceEntity(rook)->position(f.board->root().get()).y);
            return false;
        },
        1.0);
    EXPECT_NEAR(highest, 0.0975f, 0.003f);
    EXPECT_TRUE(rookAt(GridPosition::f1));
    EXPECT_TRUE(f.board->isIdle());
    EXPECT_EQ(f.board->hintHeaderShown(), platform::QFString::localized("Turn.YourTurn"));
    EXPECT_EQ(f.board->hintMessageShown(), platform::QFString::localized("Chess.Hint.PickValidPiece"));
}

// A checkmate stands on the table with its text for 3 s; only then does the win page open,
// and a person who beat the easy bot is asked for a rating later.
TEST(ChessBoardPresentation, ACheckmateHoldsTheTableBeforeTheWinPage) {
    platform::AppReview::resetReviewDue();
    TableFixture f;
    f.startSettled(creationFromFen("7k/8/6K1/8/8/8/8/R7 w - - 0 1"));
    f.dragAndDrop(GridPosition::a1, geometry::squareCentre(BoardLocation(GridPosition::a8)));
    f.play(0.5);
    EXPECT_EQ(f.board->hintMessageShown(), platform::QFString::localized("Chess.Checkmate"));
    f.play(2.2);
    EXPECT_EQ(f.pages->winsShown, 0) << "the end is still shown on the table";
    EXPECT_FALSE(platform::AppReview::isReviewDue());
    f.play(0.5);
    EXPECT_EQ(f.pages->winsShown, 1);
    EXPECT_TRUE(platform::AppReview::isReviewDue());
    platform::AppReview::resetReviewDue();
}

// Each end of a match has its own text; a forfeit names the side that gave up.
TEST(ChessBoardPresentation, TheEndOfAMatchIsToldInTheHint) {
    TableFixture f({localSeat(), localSeat()});
    f.startSettled(Chess::newGameCreationData({}));
    f.instance->handleInGameUIEvent(ChessInGameEvent::forfeit);
    f.loop.runUntilSettled();
    f.play(0.2);
    EXPECT_EQ(
        f.board->hintMessageShown(),
        platform::QFString::localized(
            "Game.Forfeited", {platform::QFString::localized("Multiplayer.Color.White").description()}));

    TableFixture stalemate({localSeat(), localSeat()});
    stalemate.startSettled(creationFromFen("7k/8/5QK1/8/8/8/8/8 w - - 0 1"));
    stalemate.dragAndDrop(GridPosition::f6, geometry::squareCentre(BoardLocation(GridPosition::f7)));
    stalemate.play(0.2);
    EXPECT_EQ(stalemate.board->hintMessageShown(), platform::QFString::localized("Chess.Stalemate"));
}

} // namespace
} // namespace chess

namespace chess {
namespace {

// The promotion row on the table: the four choices of the waiting pawn; a click chooses once
// and the row goes.
TEST(ChessPromotionPicker, AClickChoosesOnceAndTheRowGoes) {
    auto root = host::Entity::make("root");
    auto picker = ChessPromotionPicker::make(emptyModels(), root, nullptr);
    std::vector<ChessPieceType> chosen;
    const std::vector<ChessPieceType> choices{ChessPieceType::queen, ChessPieceType::knight,
                                              ChessPieceType::rook, ChessPieceType::bishop};
    picker->showPromotion(ChessPieceColor::black, choices,
                          [&](ChessPieceType type) { chosen.push_back(type); });
    ASSERT_EQ(picker->choiceEntities().size(), 4u);
    EXPECT_EQ(root->children().size(), 4u);
    auto knight = picker->choiceEntities()[1];
    picker->choose(*knight);
    picker->choose(*knight);
    EXPECT_EQ(chosen, (std::vector<ChessPieceType>{ChessPieceType::knight}));
    EXPECT_TRUE(root->children().empty());
}

} // namespace
} // namespace chess
