#include "games/backgammon/visuals/BackgammonDieFaces.hpp"
#include "games/backgammon/visuals/BackgammonPlaceGlow.hpp"
#include "games/backgammon/visuals/tests/BackgammonLocalSeats.hpp"
#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelComponent.hpp"
#include "host/scene/TextureResource.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

using testing::smallPicture;
using testing::TableFixture;

// The glow colour of an entity's first model: how the table shows a highlight tint.
host::Color emissiveOf(host::Entity& entity) {
    const auto model = platform::firstModelEntity(entity);
    const auto& material = std::get<host::PhysicallyBasedMaterial>(model->model()->materials.front());
    return material.emissiveColor.color;
}

// The glow of the yellow tint: the tint's colour, (253, 242, 127) / 255, over a base drawn to it.
const host::Color yellowTint{BackgammonHighlightTint::glowOf(BackgammonTint::yellow).r,
                             BackgammonHighlightTint::glowOf(BackgammonTint::yellow).g,
                             BackgammonHighlightTint::glowOf(BackgammonTint::yellow).b, 1.0f};

int countOf(const BackgammonGameState& state, BackgammonAction::Kind kind) {
    return static_cast<int>(std::count_if(state.moves.begin(), state.moves.end(),
                                          [kind](const BackgammonAction& a) { return a.kind == kind; }));
}

// Light plays every move of its turn by clicks, the table showing each one.
void playLightsTurn(TableFixture& f) {
    for (int step = 0; step < 4 && f.instance->gameState().possibleMoves.count() > 0; ++step) {
        ASSERT_FALSE(f.instance->highlights().pickable.empty());
        const auto mover = f.instance->highlights().pickable.front();
        const auto place = f.instance->destinationsOf(mover).front();
        const int before = f.movesInLog();
        // A press on the piece already chosen would let it go.
        if (f.instance->highlights().selected != mover) {
            f.instance->piecePressed(mover);
        }
        f.instance->placePressed(place);
        ASSERT_TRUE(f.playUntil([&] { return f.movesInLog() > before && f.instance->isIdle(); }, 5.0));
    }
}

// A place's glow moves a tenth a tick, however long the ticks are: after five ticks it is at half
// strength, after ten at full, and settled only then; it fades out the same way.
TEST(BackgammonTableFeedback, APlacesGlowRisesAndFadesATenthATick) {
    const auto model = host::Entity::make("Glow");
    const struct {
        bool wanted;
        int ticks;
        float strength;
    } cases[] = {{true, 0, 0.0f},  {true, 1, 0.1f},  {true, 5, 0.5f},  {true, 9, 0.9f},
                 {true, 10, 1.0f}, {true, 14, 1.0f}, {false, 3, 0.7f}, {false, 10, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ticks << " ticks, wanted " << c.wanted);
        BackgammonPlaceGlow glow(BackgammonPosition(), host::Entity::make("Place"), *model, *model,
                                 glm::vec3(0.0f));
        glow.want(false, true, false);
        if (!c.wanted) {
            for (int i = 0; i < 10; ++i) {
                glow.step();
            }
            glow.want(false, false, false);
        }
        for (int i = 0; i < c.ticks; ++i) {
            glow.step();
        }
        EXPECT_NEAR(glow.dropStrength(), c.strength, 1e-5f);
        EXPECT_EQ(glow.isSettled(), c.strength == (c.wanted ? 1.0f : 0.0f));
    }
}

// A place's drop glow has four looks: plain, under the pointer, and the double look of a place
// only both dice reach, plain and under the pointer; the pip at its tip follows.
TEST(BackgammonTableFeedback, APlaceOnlyBothDiceReachGlowsInTheDoubleLook) {
    const auto named = [](const std::string& name) {
        return host::Entity::make(name);
    };
    const auto glowModel = named("Glow"), hoverModel = named("Hover"), doubleModel = named("Double"),
               doubleHoverModel = named("DoubleHover");
    const struct {
        bool hovered;
        bool far;
        const char* glow;
        const char* pip;
    } cases[] = {{false, false, "Glow", "Pip"},
                 {true, false, "Hover", "HoveredPip"},
                 {false, true, "Double", "DoublePip"},
                 {true, true, "DoubleHover", "DoubleHoveredPip"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glow);
        BackgammonPlaceGlow glow(
            BackgammonPosition(), named("Place"),
            BackgammonPlaceGlow::Looks{*glowModel, *hoverModel, *doubleModel, *doubleHoverModel},
            glm::vec3(0.0f));
        const BackgammonPlaceGlow::Pips pips{named("Pip"), named("DoublePip"), named("HoveredPip"),
                                             named("DoubleHoveredPip")};
        glow.setPips(pips);
        glow.want(false, true, c.hovered, c.far);
        glow.step();
        ASSERT_TRUE(glow.shownDropGlow());
        EXPECT_EQ(glow.shownDropGlow()->name(), c.glow);
        for (const auto& pip : {pips.pip, pips.doublePip, pips.hoveredPip, pips.doubleHoveredPip}) {
            EXPECT_EQ(pip->isEnabled(), pip->name() == c.pip) << pip->name();
        }
    }
}

// While nothing is held or chosen, every piece of a stack a move may start from and a cube that
// may be offered take the yellow tint over 0.2 s; choosing a piece takes it from every piece as
// slowly. They are tinted, not lifted or grown (their models bring no scaler). A tray's glow
// fades by its opacity, eased, at its own size.
TEST(BackgammonTableFeedback, HighlightsTintYellowOverAFifthOfASecond) {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    auto board =
        std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot);
    BackgammonGameConfiguration withCube;
    withCube.doublingCube = BackgammonDoublingCubeUse::enabled;
    const auto state = BackgammonGameState(host::UUID::random(), withCube, BackgammonMatchScore::three, {}, 5)
                           .startRound(true);
    board->showState(state);
    const auto mover = BackgammonPieceId::piece00;
    const auto from = state.positionOfPiece(mover)->position;
    const auto onStack = [&](int i) {
        return state.positionOfPiece(static_cast<BackgammonPieceId>(i))->position.samePlace(from);
    };
    int stack = 0;
    for (int i = 0; i < pieceIdCount; ++i) {
        stack += onStack(i) ? 1 : 0;
    }
    ASSERT_GT(stack, 1) << "a stack of more than the mover";
    const float restingHeight = board->piece(mover)->position().y;
    const float cubeSize = board->cube()->scale().x;
    // Light, this device's player, is on turn with the cube in the middle: the roll phase's cube
    // listener shows it selectable.
    auto seats = std::make_shared<testing::LocalSeats>();
    board->setListener(seats);
    auto cubeListener = board->makeDoublingCubeInputListener(state);
    cubeListener->start();
    BackgammonTurnHighlights highlights;
    highlights.pickable = {mover};
    board->showHighlights(highlights);
    board->tick(0.1);
    EXPECT_NEAR(emissiveOf(*board->piece(mover)).g, yellowTint.g / 2, 1e-4f) << "half way";
    EXPECT_NEAR(emissiveOf(*board->cube()).g, yellowTint.g / 2, 1e-4f) << "half way";
    board->tick(0.1);
    for (int i = 0; i < pieceIdCount; ++i) {
        auto& piece = *board->piece(static_cast<BackgammonPieceId>(i));
        EXPECT_EQ(emissiveOf(piece), onStack(i) ? yellowTint : host::Color::black()) << "piece " << i;
        EXPECT_FLOAT_EQ(piece.scale().x, 1.0f) << "not grown: piece " << i;
    }
    EXPECT_EQ(emissiveOf(*board->cube()), yellowTint);
    EXPECT_FLOAT_EQ(board->piece(mover)->position().y, restingHeight) << "not lifted";
    EXPECT_FLOAT_EQ(board->cube()->scale().x, cubeSize) << "not grown";
    picture.aim(board->piece(mover)->position(), {0.0f, 2.0f, 1.0f}, 0.25f);
    platform::takePicture(*picture.scene, *picture.camera, picture.background, "backgammon-yellow-tint", 640,
                          400);

    highlights.selected = mover;
    board->showHighlights(highlights);
    board->tick(0.1);
    EXPECT_NEAR(emissiveOf(*board->piece(mover)).g, yellowTint.g / 2, 1e-4f) << "fading out";
    board->tick(0.1);
    for (int i = 0; i < pieceIdCount; ++i) {
        EXPECT_EQ(emissiveOf(*board->piece(static_cast<BackgammonPieceId>(i))), host::Color::black())
            << "a piece is chosen: piece " << i;
    }
    EXPECT_EQ(emissiveOf(*board->cube()), yellowTint);

    board->showHighlights({});
    cubeListener->stop();
    board->tick(0.1);
    EXPECT_NEAR(emissiveOf(*board->cube()).g, yellowTint.g / 2, 1e-4f) << "fading out";
    board->tick(0.1);
    EXPECT_EQ(emissiveOf(*board->cube()), host::Color::black()) << "a cube that may not be offered";

    const auto models = testing::catalogueBoardModels();
    const auto& nest = *models.nestHighlightLight.entity;
    BackgammonPlaceGlow tray(BackgammonPosition::nest({BackgammonColor::light}, 0),
                             host::Entity::make("Tray"), nest, nest, glm::vec3(0.0f));
    tray.want(false, true, false);
    const auto opacity = [&] {
        const auto model = platform::firstModelEntity(*tray.shownDropGlow());
        return std::visit(
            [](const auto& m) -> float {
                if constexpr (requires { m.blending; })
                    return m.blending.opacityScale;
                return 1.0f;
            },
            model->model()->materials.front());
    };
    // Strength 0.1 after a tick, then 0.4 after three more: eased, 0.1 shows 1/82 and 0.4 shows 4/13.
    tray.step();
    EXPECT_NEAR(opacity(), 0.01f / 0.82f, 1e-4f);
    for (int i = 0; i < 3; ++i) {
        tray.step();
    }
    EXPECT_NEAR(opacity(), 0.16f / 0.52f, 1e-4f);
    EXPECT_FLOAT_EQ(tray.shownDropGlow()->scale().x, 1.0f) << "the tray's glow keeps its size";
}

// Stepped only when it says it is due (a still table sleeps, woken by the loop's timers), the real
// table plays its opening out: on light's opening roll to the player's pick, on dark's to the
// bot's move; either way it then rests, also while light's dice wait for their press.
TEST(BackgammonTableFeedback, SteppedOnlyWhenDueTheOpeningPlaysOutAndTheWaitingTableRests) {
    bool sawLight = false, sawDark = false;
    for (std::int64_t seed = 1; seed < 40 && !(sawLight && sawDark); ++seed) {
        TableFixture f;
        // With the cube in play light waits for its roll after dark's opening (it may double first).
        f.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
        f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), seed}});
        const bool lightOpens = f.instance->gameState().currentTurn == BackgammonColor::light;
        if ((lightOpens && sawLight) || (!lightOpens && sawDark)) {
            continue;
        }
        SCOPED_TRACE(lightOpens ? "light opens" : "dark opens");
        const auto lightsTurn = [&] {
            const auto& highlights = f.instance->highlights();
            return f.instance->isIdle() && (!highlights.pickable.empty() || highlights.diceActive);
        };
        EXPECT_EQ(f.stallPlayingOnlyWhenDue(lightsTurn), std::nullopt);
        if (lightOpens) {
            sawLight = true;
        } else {
            sawDark = true;
            EXPECT_GT(countOf(f.instance->gameState(), BackgammonAction::Kind::move), 0) << "the bot moved";
            EXPECT_TRUE(f.instance->highlights().diceActive) << "light's dice wait for the press";
        }
        const auto still = [&] {
            return f.instance->secondsUntilDue() == host::FrameDue(host::notDue);
        };
        EXPECT_EQ(f.stallPlayingOnlyWhenDue(still, 300), std::nullopt) << "the table comes to rest";
    }
    EXPECT_TRUE(sawLight && sawDark);
}

// The opening roll: one die each, thrown together, light's showing the roll's first value and
// dark's the second; the higher starts, with both values on its two dice, the other die gone.
TEST(BackgammonTableFeedback, TheOpeningRollThrowsOneDieEachAndTheHigherStartsWithBoth) {
    for (std::int64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        TableFixture f;
        f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), seed}});
        // The bot may have played dark's whole opening already: the log says how it began.
        const auto& log = f.instance->gameState().moves;
        ASSERT_FALSE(log.empty());
        ASSERT_EQ(log[0].kind, BackgammonAction::Kind::diceroll);
        const BackgammonDiceRoll roll = log[0].roll;
        const BackgammonColor winner =
            roll.dice1 > roll.dice2 ? BackgammonColor::light : BackgammonColor::dark;
        if (log.size() > 1 && log[1].kind == BackgammonAction::Kind::move) {
            EXPECT_EQ(colorOf(log[1].moveAction.withDie), winner) << "the higher value moves first";
        }
        const int darkIndex = winner == BackgammonColor::dark ? 1 : 0;
        const auto enabledDice = [&] {
            int shown = 0;
            for (BackgammonColor color : allColors) {
                for (int i = 0; i < 4; ++i) {
                    shown += f.board->die(color, i)->isEnabled() ? 1 : 0;
                }
            }
            return shown;
        };
        // One die each while they fly and land.
        ASSERT_TRUE(f.playUntil(
            [&] {
                return f.board->die(BackgammonColor::light, 0)->isEnabled() &&
                       f.board->die(BackgammonColor::dark, darkIndex)->isEnabled();
            },
            6.0));
        EXPECT_EQ(enabledDice(), 2);
        f.play(1.2); // landed
        EXPECT_EQ(f.board->dieFace(BackgammonColor::light, 0), roll.dice1);
        EXPECT_EQ(f.board->dieFace(BackgammonColor::dark, darkIndex), roll.dice2);
        // Then the winner holds both values and the loser's die is gone.
        ASSERT_TRUE(f.playUntil(
            [&] {
                return f.board->die(winner, 0)->isEnabled() && f.board->die(winner, 1)->isEnabled() &&
                       !f.board->die(opponent(winner), 0)->isEnabled() &&
                       !f.board->die(opponent(winner), 1)->isEnabled();
            },
            3.0));
        EXPECT_EQ(f.board->dieFace(winner, 0), roll.dice1);
        EXPECT_EQ(f.board->dieFace(winner, 1), roll.dice2);
    }
}

// The done button shows only once every move of the turn is played, with the turn's dice on
// its face, while the dice on the board shrink away; its click ends the turn once however often
// it is clicked, and it goes once the confirmation is executed.
TEST(BackgammonTableFeedback, TheDoneButtonAppearsWhenTheMovesAreCompleteAndEndsTheTurnOnce) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    BackgammonDoneButton& done = f.board->doneButton(BackgammonColor::light);
    EXPECT_FALSE(done.isShown());
    const BackgammonDiceRoll roll = f.instance->gameState().currentRoll();
    playLightsTurn(f);
    ASSERT_EQ(f.instance->gameState().possibleMoves.count(), 0);
    ASSERT_TRUE(f.playUntil([&] { return done.isShown(); }, 2.0));
    EXPECT_FALSE(f.board->doneButton(BackgammonColor::dark).isShown());
    EXPECT_EQ(done.diceShown(), roll.isDouble() ? 4 : 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(f.board->die(BackgammonColor::light, i)->isEnabled()) << "die " << i;
    }
    EXPECT_FALSE(f.instance->acceptsDice()) << "the dice no longer end the turn";

    // A confirmed turn is logged as the hand-over of the turn.
    const int confirms = countOf(f.instance->gameState(), BackgammonAction::Kind::pass);
    const std::size_t loggedBefore = f.instance->gameState().moves.size();
    done.button().pressedUpPressable({done.entity()});
    done.button().pressedUpPressable({done.entity()});
    ASSERT_TRUE(f.playUntil(
        [&] { return countOf(f.instance->gameState(), BackgammonAction::Kind::pass) > confirms; }, 3.0));
    // Once the confirmation is executed the button shrinks away (0.15 s).
    EXPECT_TRUE(f.playUntil([&] { return !done.isShown(); }, 1.0));
    // Light's turn ended with one hand-over; what follows is dark's turn (the bot may have
    // played all of it by now), never a second hand-over.
    const auto& log = f.instance->gameState().moves;
    const auto handOver =
        std::find_if(log.begin() + static_cast<std::ptrdiff_t>(loggedBefore), log.end(),
                     [](const BackgammonAction& a) { return a.kind == BackgammonAction::Kind::pass; });
    ASSERT_NE(handOver, log.end());
    EXPECT_TRUE(handOver + 1 == log.end() || (handOver + 1)->kind == BackgammonAction::Kind::diceroll);
}

// A held piece over a place it may go lights the dice that move would use, and only those;
// letting it go puts them out.
TEST(BackgammonTableFeedback, AHoveredDropLightsTheDiceItWouldUse) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    const auto mover = f.instance->highlights().pickable.front();
    const auto places = f.instance->destinationsOf(mover);
    ASSERT_FALSE(places.empty());
    // The farthest place uses the most dice.
    const auto place = places.back();
    const auto used = f.instance->diceForDrop(mover, place);
    ASSERT_FALSE(used.empty());
    const auto& entity = f.board->piece(mover);
    f.board->pickedUp(*entity);
    entity->setPosition(f.board->restingPosition(place) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->heldMoved(*entity);
    f.play(0.25);
    for (int i = 0; i < 4; ++i) {
        const bool wanted = std::any_of(used.begin(), used.end(), [&](BackgammonDiceId id) {
            return colorOf(id) == BackgammonColor::light && static_cast<int>(id) % 4 == i;
        });
        EXPECT_EQ(f.board->isDieLit(BackgammonColor::light, i), wanted) << "die " << i;
        EXPECT_EQ(emissiveOf(*f.board->die(BackgammonColor::light, i)),
                  wanted ? yellowTint : host::Color::black())
            << "die " << i;
        if (wanted) {
            EXPECT_FLOAT_EQ(f.board->die(BackgammonColor::light, i)->scale().x, 1.0f) << "tinted, not grown";
        }
    }
    // Over a place it may not go nothing is lit.
    entity->setPosition(glm::vec3(0.0f, 0.1f, 0.6f));
    f.board->heldMoved(*entity);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(f.board->isDieLit(BackgammonColor::light, i));
    }
    f.board->pickupCancelled(*entity);
    f.play(0.25);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(emissiveOf(*f.board->die(BackgammonColor::light, i)), host::Color::black()) << "die " << i;
    }
}

// An accepted double throws the cube from the middle up and over to the place of the side that
// took it, showing the new stake when it lands.
TEST(BackgammonTableFeedback, AnAcceptedDoubleThrowsTheCubeToTheAcceptor) {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    auto board =
        std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot);
    BackgammonGameConfiguration withCube;
    withCube.doublingCube = BackgammonDoublingCubeUse::enabled;
    const BackgammonGameState start =
        BackgammonGameState(host::UUID::random(), withCube, BackgammonMatchScore::three, {}, 5)
            .startRound(true);
    board->showState(start);
    const glm::vec3 centre = board->cube()->position();
    BackgammonGameState accepted = start;
    accepted.doublingCube.owner = BackgammonCubeOwner::dark;
    accepted.doublingCube.value = BackgammonCubeValue::two;

    platform::MetaAnimator animator;
    board->playCubeThrow(accepted, animator);
    double time = 0.0;
    float highest = centre.y;
    while (!animator.isIdle() && time < 3.0) {
        time += 1.0 / 30.0;
        animator.update(time);
        highest = std::max(highest, board->cube()->position().y);
    }
    EXPECT_GT(highest, centre.y + 0.04f) << "thrown, not slid";
    EXPECT_GE(time, 1.1) << "a throw takes its time";
    const auto& places = testing::catalogueBoardModels().layout.doublingCubePositions;
    EXPECT_NEAR(board->cube()->position().x, places.dark.x, 1e-4);
    EXPECT_NEAR(board->cube()->position().z, places.dark.z, 1e-4);
    EXPECT_EQ(dieFaceUp(board->cube()->orientation()), 1) << "the face that reads 2";
}

// A round's end: the winner's borne-off pieces hop one after another, then its score pops up
// from nothing; only then are the scores written.
TEST(BackgammonTableFeedback, AtARoundsEndTheWinnersPiecesHopAndItsScorePops) {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    auto board =
        std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot);
    BackgammonGameState finished = BackgammonGameState(host::UUID::random(), BackgammonGameConfiguration{},
                                                       BackgammonMatchScore::three, {}, 5)
                                       .startRound(true);
    // Light bears two pieces off its 6-point and wins the round.
    std::vector<BackgammonPieceId> borneOff;
    for (int i = 0; i < 2; ++i) {
        const auto point = boardPositionFromIndex(5);
        const auto piece = finished.board.removePiece(
            BackgammonPosition::board(point, finished.board.point(point).size() - 1));
        finished.board.placePiece(piece, BackgammonPosition::nest({BackgammonColor::light}, i));
        borneOff.push_back(piece.id);
    }
    finished.endingReason = BackgammonEndingReason::lightSingleGame;
    board->showState(finished);
    const float rest = board->piece(borneOff[0])->position().y;
    const auto label = board->indicators().scoreLabel(BackgammonColor::light)->entity();
    const float labelSize = label->scale().x;

    platform::MetaAnimator animator;
    board->playRoundEnd(finished, animator);
    float smallestLabel = labelSize;
    auto playTo = [&, time = 0.0](double until) mutable {
        while (time < until - 1e-9) {
            time += 1.0 / 60.0;
            animator.update(time);
            smallestLabel = std::min(smallestLabel, label->scale().x);
        }
    };
    playTo(0.1);
    EXPECT_NEAR(board->piece(borneOff[0])->position().y, rest + 0.03f, 1e-3f) << "the first is up";
    EXPECT_LT(board->piece(borneOff[1])->position().y, rest + 0.03f) << "the second follows";
    EXPECT_FLOAT_EQ(label->scale().x, labelSize) << "the score waits for the hops";
    playTo(0.35);
    EXPECT_NEAR(board->piece(borneOff[0])->position().y, rest, 1e-3f) << "back down";
    playTo(2.0);
    EXPECT_LT(smallestLabel, labelSize * 0.5f) << "popped up from nothing";
    EXPECT_TRUE(animator.isIdle());
    EXPECT_NEAR(label->scale().x, labelSize, 1e-4f);
    EXPECT_NEAR(board->piece(borneOff[1])->position().y, rest, 1e-3f);
}

// A blot the other colour's next roll may hit glows red; a blot out of reach, a made point and a
// piece whose danger has passed do not.
TEST(BackgammonTableFeedback, BlotsTheOtherSideMayHitGlowRed) {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    auto board =
        std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot);
    const BackgammonGameState start = BackgammonGameState(host::UUID::random(), BackgammonGameConfiguration{},
                                                          BackgammonMatchScore::one, {}, 5)
                                          .startRound(true);
    // Moves the top piece of one point (numbered 1 to 24) onto another; the moved piece.
    const auto moveTop = [](BackgammonGameState& state, int from, int to) {
        const auto fromPoint = boardPositionFromIndex(from - 1);
        const auto toPoint = boardPositionFromIndex(to - 1);
        const auto piece = state.board.removePiece(
            BackgammonPosition::board(fromPoint, state.board.point(fromPoint).size() - 1));
        state.board.placePiece(piece, BackgammonPosition::board(toPoint, state.board.point(toPoint).size()));
        return piece.id;
    };
    const auto threatenedPieces = [&] {
        std::vector<BackgammonPieceId> ids;
        for (int i = 0; i < pieceIdCount; ++i) {
            if (board->isThreatened(static_cast<BackgammonPieceId>(i)))
                ids.push_back(static_cast<BackgammonPieceId>(i));
        }
        return ids;
    };
    const auto glow = [&](BackgammonPieceId id) {
        return emissiveOf(*board->piece(id));
    };

    board->showState(start);
    EXPECT_TRUE(threatenedPieces().empty()) << "the starting position has no blots";

    // Light slips one piece from its 6-point to its 5-point: dark's back pieces on the 1-point
    // hit it with any four.
    BackgammonGameState slipped = start;
    const auto slip = moveTop(slipped, 6, 5);
    board->showState(slipped);
    EXPECT_EQ(threatenedPieces(), std::vector<BackgammonPieceId>{slip});
    // The red comes over 0.2 s, not at once.
    board->tick(0.1);
    EXPECT_NEAR(glow(slip).r, 0.3f, 1e-4f) << "half way";
    board->tick(0.1);
    EXPECT_EQ(glow(slip), (host::Color{0.6f, 0.0f, 0.0f, 1.0f}));

    // With dark's back pieces gone past it, the same blot is out of reach and its glow goes.
    BackgammonGameState escaped = slipped;
    moveTop(escaped, 1, 12);
    moveTop(escaped, 1, 12);
    board->showState(escaped);
    EXPECT_TRUE(threatenedPieces().empty());
    board->tick(0.25);
    EXPECT_EQ(glow(slip), host::Color::black());

    // A dark blot on its 20-point (dark moves up), four pips in front of light's back pieces.
    BackgammonGameState darkBlot = start;
    const auto darkSlip = moveTop(darkBlot, 19, 20);
    board->showState(darkBlot);
    EXPECT_EQ(threatenedPieces(), std::vector<BackgammonPieceId>{darkSlip});

    picture.aim({0.0f, 0.0f, 0.03f}, {0.0f, 2.2f, 1.0f}, 0.75f);
    board->showState(slipped);
    board->tick(0.25);
    platform::takePicture(*picture.scene, *picture.camera, picture.background, "backgammon-threatened-blot",
                          640, 400);
}

} // namespace
} // namespace backgammon

namespace backgammon {
namespace {

// The opening roll, a held piece over a place two dice reach, the done button and the cube
// thrown to light after a double: pictures to look at (PLAYDEN_PICTURES keeps them). The done
// button's teal plate shows by light's edge.
TEST(BackgammonTableFeedback, PicturesOfTheOpeningTheDropTheDoneButtonAndTheCube) {
    {
        TableFixture f;
        f.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
        f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), 2}});
        f.picture.aim({0.0f, 0.0f, 0.03f}, {0.0f, 2.2f, 1.0f}, 0.75f);
        ASSERT_TRUE(f.playUntil([&] { return f.board->die(BackgammonColor::light, 0)->isEnabled(); }, 6.0));
        f.play(0.7);
        if (!smallPicture(f, "backgammon-opening-roll")) {
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        }
    }
    TableFixture f;
    f.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
    ASSERT_TRUE(f.startWithLightToMove());
    f.picture.aim({0.0f, 0.0f, 0.03f}, {0.0f, 2.2f, 1.0f}, 0.75f);
    const auto mover = f.instance->highlights().pickable.front();
    const auto place = f.instance->destinationsOf(mover).back();
    const auto& entity = f.board->piece(mover);
    f.board->pickedUp(*entity);
    entity->setPosition(f.board->restingPosition(place) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->heldMoved(*entity);
    f.play(0.3);
    ASSERT_TRUE(smallPicture(f, "backgammon-hovered-drop"));
    // Cancelled away from every place it may go, the drag sends no move.
    entity->setPosition(glm::vec3(0.0f, 0.1f, 0.6f));
    f.board->pickupCancelled(*entity);
    f.play(0.3);

    playLightsTurn(f);
    ASSERT_TRUE(f.playUntil([&] { return f.board->doneButton(BackgammonColor::light).isShown(); }, 2.0));
    const auto done = smallPicture(f, "backgammon-done-button");
    ASSERT_TRUE(done);
    // The button's plate, a teal the wooden table and the board do not have, under its spot.
    int teal = 0;
    for (int y = 0; y < done->height; y += 2) {
        for (int x = 0; x < done->width; x += 2) {
            const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(done->width) +
                             static_cast<std::size_t>(x)) *
                            4;
            const int r = done->pixels[at], g = done->pixels[at + 1], b = done->pixels[at + 2];
            teal += g > r + 30 && b > r + 30 ? 1 : 0;
        }
    }
    EXPECT_GT(teal, 40);

    BackgammonGameState accepted = f.instance->gameState();
    accepted.doublingCube.owner = BackgammonCubeOwner::light;
    accepted.doublingCube.value = BackgammonCubeValue::two;
    platform::MetaAnimator animator;
    f.board->playCubeThrow(accepted, animator);
    for (double time = 0.0; time < 2.0 && !animator.isIdle(); time += 1.0 / 30.0) {
        animator.update(time);
    }
    ASSERT_TRUE(smallPicture(f, "backgammon-accepted-double"));
}

} // namespace
} // namespace backgammon

namespace backgammon {
namespace {

// The colour texture a model's first material shows: models of one look share it.
// The colour a texture shows at a point of the model's first vertex; black without a texture.
glm::u8vec4 texel(const std::optional<host::MaterialTexture>& texture, glm::vec2 uv) {
    if (!texture || !texture->resource) {
        return glm::u8vec4(0);
    }
    const auto& bitmap = texture->resource->bitmap();
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(bitmap.width)), 0, bitmap.width - 1);
    const int y =
        std::clamp(static_cast<int>(uv.y * static_cast<float>(bitmap.height)), 0, bitmap.height - 1);
    const auto at = static_cast<std::size_t>((y * bitmap.width + x) * 4);
    return {bitmap.pixels[at], bitmap.pixels[at + 1], bitmap.pixels[at + 2], bitmap.pixels[at + 3]};
}

// How a glow model looks: its base and emissive colours where its mesh samples them (the glows
// share the board's atlases, each mesh sampling its own part).
std::optional<std::pair<glm::u8vec4, glm::u8vec4>> lookOf(const host::Entity& model) {
    if (const auto* component = model.get<host::ModelComponent>(); component && component->mesh &&
                                                                   !component->materials.empty() &&
                                                                   !component->mesh->data().uvs.empty()) {
        if (const auto* material =
                std::get_if<host::PhysicallyBasedMaterial>(&component->materials.front())) {
            const glm::vec2 uv = component->mesh->data().uvs.front();
            return std::pair{texel(material->baseColor.texture, uv),
                             texel(material->emissiveColor.texture, uv)};
        }
    }
    for (const auto& child : model.children()) {
        if (auto look = lookOf(*child)) {
            return look;
        }
    }
    return std::nullopt;
}

// Every model of the manifest loads from the catalogue; each colour's tray glows in a look of its
// own, and a place only both dice reach, and one under the pointer, each in theirs.
TEST(BackgammonTableFeedback, EveryModelLoadsAndTraysDoublesAndHoversHaveLooksOfTheirOwn) {
    using M = BackgammonAssetManifest;
    const auto assets = testing::catalogueBoardModels();
    const platform::QFModel M::*models[] = {&M::board,
                                            &M::boardShadow,
                                            &M::boardTurnIndicatorLight,
                                            &M::boardTurnIndicatorDark,
                                            &M::barIndicator,
                                            &M::lightPiece,
                                            &M::darkPiece,
                                            &M::selectedPoint,
                                            &M::doubleSelectedPoint,
                                            &M::hoveredPoint,
                                            &M::doubleHoveredPoint,
                                            &M::selectedHighlightedPip,
                                            &M::selectedHighlightedDoublePip,
                                            &M::hoveredPip,
                                            &M::doubleHoveredPip,
                                            &M::nestHighlightLight,
                                            &M::nestHighlightDark,
                                            &M::nestDoubleHighlightLight,
                                            &M::nestDoubleHighlightDark,
                                            &M::nestHoverLight,
                                            &M::nestHoverDark,
                                            &M::nestDoubleHoverLight,
                                            &M::nestDoubleHoverDark,
                                            &M::diceLight,
                                            &M::diceDark,
                                            &M::diceConsumed,
                                            &M::doneButton,
                                            &M::doneButtonPressed,
                                            &M::doneButtonCheck,
                                            &M::doneButtonCross,
                                            &M::backToDoublingPanelButton,
                                            &M::backToDoublingPanelButtonPressed,
                                            &M::backToDoublingPanelButtonCheck,
                                            &M::backToDoublingPanelButtonCross,
                                            &M::doublingCube};
    EXPECT_EQ(std::size(models), 35u);
    for (const auto model : models) {
        EXPECT_TRUE((assets.*model).entity);
    }
    const std::pair<const platform::QFModel M::*, const platform::QFModel M::*> distinct[] = {
        {&M::nestHighlightLight, &M::nestHighlightDark},
        {&M::nestHoverLight, &M::nestHoverDark},
        {&M::nestDoubleHighlightLight, &M::nestDoubleHighlightDark},
        {&M::nestHighlightLight, &M::nestDoubleHighlightLight},
        {&M::nestHighlightDark, &M::nestHoverDark},
        {&M::selectedPoint, &M::doubleSelectedPoint},
        {&M::hoveredPoint, &M::doubleHoveredPoint},
        {&M::selectedPoint, &M::hoveredPoint},
        {&M::selectedHighlightedPip, &M::hoveredPip},
        {&M::selectedHighlightedDoublePip, &M::doubleHoveredPip},
    };
    for (const auto& [a, b] : distinct) {
        const auto first = lookOf(*(assets.*a).entity);
        const auto second = lookOf(*(assets.*b).entity);
        ASSERT_TRUE(first && second);
        EXPECT_NE(*first, *second);
    }
}

// A die's soft shadow lies under it like a piece's: the shadows know every die.
TEST(BackgammonTableFeedback, TheDiceCastSoftShadows) {
    TableFixture f;
    f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), 1}});
    auto shadows = runner::SimpleAmbientOcclusionHandler::make(true, f.picture.gameRoot, 0.2f);
    BackgammonBoardServices services;
    services.shadows = shadows;
    BackgammonBoardPresentation board(testing::catalogueBoardModels(), f.picture.gameRoot, services);
    // A shadow appears once its footprint is drawn, on a worker.
    f.loop.runUntilSettled();
    for (BackgammonColor color : allColors) {
        for (int i = 0; i < 4; ++i) {
            const auto& die = board.die(color, i);
            EXPECT_TRUE(std::any_of(shadows->effects().begin(), shadows->effects().end(),
                                    [&](const auto& effect) { return effect.entity == die; }));
        }
    }
    board.tearDown();
}

// A double: the roller's two dice are thrown together, popping up with the spawn sound, rising
// while they spin, the throw and the landing heard; then they slide aside and only then do the
// other two pop in beside them, each with the spawn sound. All four show the value.
TEST(BackgammonTableFeedback, ADoubleIsThrownByTwoDiceAndTheOtherTwoPopInAfter) {
    using platform::testing::FakeAudioGroup;
    using platform::testing::RecordingAudio;
    using Kind = RecordingAudio::Event::Kind;
    for (std::int64_t seed = 1; seed < 40; ++seed) {
        TableFixture f;
        // With the cube in play light waits for its roll (it may double first).
        f.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
        f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), seed}});
        if (!f.playUntil([&] { return f.instance->isIdle() && f.instance->highlights().diceActive; }, 20.0)) {
            continue;
        }
        const BackgammonGameState before = f.instance->gameState();
        const BackgammonGameState after = before.applyingRoll(4, 4);
        auto spawn = std::make_shared<RecordingAudio>(0.2), thrown = std::make_shared<RecordingAudio>(0.2),
             landed = std::make_shared<RecordingAudio>(0.2);
        auto assets = testing::catalogueBoardModels();
        assets.diceSpawnSound = std::make_shared<FakeAudioGroup>(std::vector{spawn});
        assets.diceThrowSound = std::make_shared<FakeAudioGroup>(std::vector{thrown});
        assets.dicePlaceSound = std::make_shared<FakeAudioGroup>(std::vector{landed});
        platform::TablePicture picture;
        BackgammonBoardPresentation board(assets, picture.gameRoot);
        board.showState(before);
        const glm::vec3 rest = board.die(BackgammonColor::light, 0)->position();
        platform::MetaAnimator animator;
        board.playRoll(after, animator);
        double time = 0.0;
        const auto playTo = [&](double until) {
            for (; time < until; time += 1.0 / 60) {
                animator.update(time);
                f.loop.runUntilIdle();
            }
        };
        playTo(0.05);
        EXPECT_EQ(spawn->count(Kind::play), 2) << "both dice pop up";
        EXPECT_FALSE(board.die(BackgammonColor::light, 2)->isEnabled());
        playTo(0.6);
        EXPECT_GT(board.die(BackgammonColor::light, 0)->position().y, rest.y + 0.03f) << "it rises";
        EXPECT_EQ(thrown->count(Kind::play), 2);
        EXPECT_EQ(landed->count(Kind::play), 0);
        playTo(1.25);
        EXPECT_EQ(landed->count(Kind::play), 2);
        EXPECT_EQ(spawn->count(Kind::play), 2) << "the other two wait";
        EXPECT_EQ(board.dieFace(BackgammonColor::light, 0), 4);
        EXPECT_EQ(board.dieFace(BackgammonColor::light, 1), 4);
        playTo(2.5);
        EXPECT_TRUE(animator.isIdle());
        EXPECT_EQ(spawn->count(Kind::play), 4) << "the other two pop in";
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(board.die(BackgammonColor::light, i)->isEnabled()) << i;
            EXPECT_EQ(board.dieFace(BackgammonColor::light, i), 4) << i;
            EXPECT_NEAR(board.die(BackgammonColor::light, i)->scale().x, 1.0f, 1e-3f) << i;
        }
        EXPECT_NE(board.die(BackgammonColor::light, 0)->position(), rest) << "the first die moved aside";
        return;
    }
    FAIL() << "light never waited for its roll";
}

} // namespace
} // namespace backgammon
