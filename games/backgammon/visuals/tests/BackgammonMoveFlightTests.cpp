#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"
#include "games/backgammon/session/BackgammonGameInstance.hpp"
#include "games/backgammon/visuals/BackgammonMoveArc.hpp"
#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"

#include "platform/entities/tests/RecordingAudio.hpp"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

// The moves of a turn as the table shows them: the arc of one flight, a hit piece following the
// piece that hits it, a drag's last steps, the settle before the labels, and the opening layout.
namespace backgammon {
namespace {

using platform::testing::FakeAudioGroup;
using platform::testing::RecordingAudio;
using testing::BoardSpec;
using testing::makeBoard;
using testing::TableFixture;
using Command = VisualMoveExecutionCommand;
using Timing = BackgammonMoveTiming;

constexpr double frame = 1.0 / 240;

// A table of the catalogue's models whose move sound is recorded, played on its own clock.
struct FlightTable {
    host::TestMainLoop loop;
    std::shared_ptr<RecordingAudio> knock = std::make_shared<RecordingAudio>(0.2);
    platform::TablePicture picture;
    std::shared_ptr<BackgammonBoardPresentation> board;
    platform::MetaAnimator animator;
    double time = 0.0;
    // When each move sound was heard.
    std::vector<double> heardAt;

    FlightTable() {
        auto assets = testing::catalogueBoardModels();
        assets.movePieceSound = std::make_shared<FakeAudioGroup>(std::vector{knock});
        board = std::make_shared<BackgammonBoardPresentation>(assets, picture.gameRoot);
    }
    // Plays the animator up to `until`, in small frames, landing on it exactly; what was queued
    // last starts at the time of the first frame played, 0 at first.
    void playTo(double until) {
        do {
            const int heard = knock->count(RecordingAudio::Event::Kind::play);
            animator.update(time);
            loop.runUntilIdle();
            if (knock->count(RecordingAudio::Event::Kind::play) > heard) {
                heardAt.push_back(time);
            }
            if (time >= until) {
                break;
            }
            time = std::min(time + frame, until);
        } while (true);
    }
    glm::vec3 at(BackgammonPieceId id) const { return board->piece(id)->position(); }
    glm::vec3 restingAt(const BackgammonGameState& state, BackgammonPieceId id) const {
        return board->restingPosition(state.positionOfPiece(id)->position);
    }
};

// Light on turn on a board of the given pieces.
BackgammonGameState boardWith(const BoardSpec& spec) {
    BackgammonGameState state =
        BackgammonGameState(host::UUID::random(), {}, BackgammonMatchScore::one, {}, 5).startRound(true);
    state.board = makeBoard(spec);
    state.currentTurn = BackgammonColor::light;
    return state.applyingRoll(6, 5);
}

BackgammonPosition point(int number, std::int64_t index = 0) {
    return BackgammonPosition::board(boardPositionFromIndex(number - 1), index);
}

// The flights the game instance makes of the moves: one a move in turn, or each piece's last.
std::vector<Command> flightsOf(const BackgammonGameState& before,
                               const std::vector<BackgammonMoveAction>& moves, bool wholeSequence) {
    const auto result = BackgammonGameInstance::executeMoveSequence(before, moves);
    if (wholeSequence) {
        return result.visualCommands;
    }
    std::vector<Command> last;
    for (const auto& [piece, command] : result.onlyLastVisualCommand) {
        last.push_back(command);
    }
    return last;
}

BackgammonGameState applyingAll(BackgammonGameState state, const std::vector<BackgammonMoveAction>& moves) {
    for (const auto& move : moves) {
        state = state.applying(move);
    }
    return state;
}

// The arc worked out on its own: a cubic curve from the start through the middle of the way
// and the end, both raised by the lift, the time eased with a half cosine.
glm::vec3 expectedOnArc(glm::vec3 start, glm::vec3 end, double seconds) {
    const float across = glm::length(glm::vec2(end.x - start.x, end.z - start.z));
    const glm::vec3 lift{0.0f, std::min(across / 2, 0.04f), 0.0f};
    glm::vec3 middle = (start + end) * 0.5f;
    middle.y = end.y;
    const float u = static_cast<float>((1.0 - std::cos(std::numbers::pi * seconds / 0.3)) / 2);
    const float v = 1.0f - u;
    return v * v * v * start + 3 * v * v * u * (middle + lift) + 3 * v * u * u * (end + lift) +
           u * u * u * end;
}

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A piece flies along a low arc in 0.3 s: a step to the next point rises half its way across
// the board, a long move and a bear-off no more than 4 cm; it lands turned as it lies there
// and is heard 0.2 s after it sets off.
TEST(BackgammonMoveFlight, APieceFliesALowArcThatRisesHalfItsWayAcrossAtMostFourCentimetres) {
    const struct {
        const char* name;
        BoardSpec board;
        BackgammonMoveAction move;
        bool liftCapped;
    } cases[] = {
        {"a step to the next point",
         {.light = {{6, 2}}, .dark = {{19, 2}}},
         BackgammonMoveAction::move(point(6, 1), point(5), BackgammonDiceId::light1),
         false},
        {"across the board",
         {.light = {{24, 1}}, .dark = {{1, 2}}},
         BackgammonMoveAction::move(point(24), point(13), BackgammonDiceId::light1),
         true},
        {"borne off",
         {.light = {{3, 1}}, .dark = {{19, 2}}},
         BackgammonMoveAction::move(point(3), BackgammonPosition::nest({BackgammonColor::light}, 0),
                                    BackgammonDiceId::light1),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlightTable t;
        const BackgammonGameState before = boardWith(c.board);
        const BackgammonGameState after = before.applying(c.move);
        const BackgammonPieceId mover = before.board.stackAt(c.move.from).back().id;
        t.board->showState(before);
        const glm::vec3 start = t.at(mover);
        const glm::vec3 end = t.restingAt(after, mover);
        const float across = glm::length(glm::vec2(end.x - start.x, end.z - start.z));
        EXPECT_EQ(across > 0.08f, c.liftCapped) << "the case lies on its side of the cap";

        t.board->playMoves(flightsOf(before, {c.move}, true), true, after, t.animator);
        t.playTo(0.0);
        float halfway = 0.0f;
        for (double seconds : {0.03, 0.075, 0.15, 0.225, 0.27, 0.3}) {
            t.playTo(seconds);
            SCOPED_TRACE(seconds);
            expectNear(t.at(mover), expectedOnArc(start, end, seconds));
            halfway = seconds == 0.15 ? t.at(mover).y : halfway;
        }
        // Halfway through its time the piece stands three quarters of the lift over the curve's
        // foot there (an eighth of the way from the start's height to the end's).
        const float top = c.liftCapped ? 0.04f : across / 2;
        EXPECT_NEAR(halfway - (start.y + 7 * end.y) / 8, 0.75f * top, 1e-4f) << "the arc's height";
        const glm::quat lying = t.board->restingOrientation(after.positionOfPiece(mover)->position);
        EXPECT_GT(std::abs(glm::dot(t.board->piece(mover)->orientation(), lying)), 0.9999f);
        ASSERT_EQ(t.heardAt.size(), 1u);
        EXPECT_NEAR(t.heardAt.front(), Timing::soundAfter, frame + 1e-9);
    }
}

// A hit: the hitting piece flies first; the hit piece stays where it stood for 0.1 s, then flies
// to its bar, landing 0.4 s after the move began; each is heard once, 0.2 s after it sets off.
TEST(BackgammonMoveFlight, AHitPieceLeavesForTheBarATenthOfASecondAfterThePieceThatHitsIt) {
    FlightTable t;
    const BackgammonGameState before = boardWith({.light = {{13, 2}}, .dark = {{8, 1}, {1, 2}}});
    const auto hit = BackgammonMoveAction::moveAndCapture(point(13, 1), point(8), BackgammonDiceId::light2);
    const BackgammonGameState after = before.applying(hit);
    const BackgammonPieceId mover = before.board.stackAt(point(13)).back().id;
    const BackgammonPieceId blot = before.board.stackAt(point(8)).back().id;
    t.board->showState(before);
    const glm::vec3 blotStart = t.at(blot);
    const glm::vec3 blotEnd = t.restingAt(after, blot);
    ASSERT_EQ(after.positionOfPiece(blot)->position.kind(), BackgammonPosition::Kind::bar);

    t.board->playMoves(flightsOf(before, {hit}, true), true, after, t.animator);
    t.playTo(0.0);
    t.playTo(0.05);
    EXPECT_NE(t.at(mover), t.restingAt(before, mover)) << "the hitting piece is on its way";
    expectNear(t.at(blot), blotStart, 1e-6f);
    t.playTo(Timing::hitFollows);
    expectNear(t.at(blot), blotStart, 1e-6f);
    t.playTo(Timing::hitFollows + 0.15);
    expectNear(t.at(blot), expectedOnArc(blotStart, blotEnd, 0.15));
    t.playTo(0.3);
    expectNear(t.at(mover), t.restingAt(after, mover), 1e-6f);
    t.playTo(0.4);
    expectNear(t.at(blot), blotEnd, 1e-6f);
    ASSERT_EQ(t.heardAt.size(), 2u);
    EXPECT_NEAR(t.heardAt[0], 0.2, frame + 1e-9);
    EXPECT_NEAR(t.heardAt[1], 0.3, frame + 1e-9);
    t.playTo(0.4 + Timing::settleSeconds + 0.01);
    EXPECT_TRUE(t.animator.isIdle());
}

// A piece that hits on its way and moves on: shown whole, one flight a move in playing order;
// after a drag, one flight a piece (its last step), the hit split off as a capture.
TEST(BackgammonMoveFlight, AWholeSequenceFliesEveryStepAndADragOnlyEachPiecesLastStep) {
    const BackgammonGameState before = boardWith({.light = {{13, 1}}, .dark = {{8, 1}, {1, 2}}});
    const std::vector<BackgammonMoveAction> moves{
        BackgammonMoveAction::moveAndCapture(point(13), point(8), BackgammonDiceId::light2),
        BackgammonMoveAction::move(point(8), point(2), BackgammonDiceId::light1)};
    const BackgammonPiece mover = before.board.stackAt(point(13)).back();
    const BackgammonPiece blot = before.board.stackAt(point(8)).back();
    const BackgammonBarPosition darkBar{BackgammonColor::dark};
    const std::vector<Command> whole{
        {Command::moveAndCapture{blot, mover, point(13), BackgammonBoardPosition::point8, 0, darkBar, 0}},
        {Command::move{mover, point(8), BackgammonBoardPosition::point2, 0}}};
    const std::map<BackgammonPieceId, Command> lastSteps{
        {blot.id, {Command::capture{blot, point(13), darkBar, 0}}},
        {mover.id, {Command::move{mover, point(8), BackgammonBoardPosition::point2, 0}}}};
    const auto result = BackgammonGameInstance::executeMoveSequence(before, moves);
    EXPECT_EQ(result.visualCommands, whole);
    EXPECT_EQ(result.onlyLastVisualCommand, lastSteps);
    EXPECT_EQ(result.oldState, before);
    EXPECT_EQ(result.newState, applyingAll(before, moves));
}

// A checker taken from under others flies itself; the ones left above it only close up (the
// settling slide), whether it leaves a point or the bar, and whether it hits.
TEST(BackgammonMoveFlight, ACheckerLeavingFromUnderOthersIsTheOneThatFlies) {
    struct Case {
        const char* name;
        BackgammonGameState before;
        BackgammonMoveAction move;
    };
    const BackgammonPosition lightBar = BackgammonPosition::bar({BackgammonColor::light}, 0);
    const std::vector<Case> cases{
        {"off a point", boardWith({.light = {{13, 4}}, .dark = {{1, 2}}}),
         BackgammonMoveAction::move(point(13, 1), point(8), BackgammonDiceId::light2)},
        {"off a point, hitting", boardWith({.light = {{13, 3}}, .dark = {{8, 1}, {1, 2}}}),
         BackgammonMoveAction::moveAndCapture(point(13, 0), point(8), BackgammonDiceId::light2)},
        {"off the bar", boardWith({.light = {{13, 1}}, .dark = {{1, 2}}, .lightBar = 3}),
         BackgammonMoveAction::move(lightBar.withIndex(0), point(20), BackgammonDiceId::light2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BackgammonGameState& before = c.before;
        const BackgammonPiece mover = before.board.stackAt(c.move.from)[c.move.from.index()];
        const auto commands = flightsOf(before, {c.move}, true);
        ASSERT_EQ(commands.size(), 1U);
        std::visit(
            [&](const auto& command) {
                using T = std::decay_t<decltype(command)>;
                if constexpr (std::is_same_v<T, Command::moveAndCapture>) {
                    EXPECT_EQ(command.with, mover);
                } else {
                    EXPECT_EQ(command.piece, mover);
                }
                EXPECT_EQ(command.from, c.move.from);
            },
            commands.front().value);
    }
}

// A drag let go over its place: the dragged piece flies from where the finger left it, and the
// piece it hit leaves at the same moment; both have landed after one flight.
TEST(BackgammonMoveFlight, ADraggedPieceFliesFromWhereItWasLetGoTogetherWithThePieceItHit) {
    FlightTable t;
    const BackgammonGameState before = boardWith({.light = {{13, 1}}, .dark = {{8, 1}, {1, 2}}});
    const std::vector<BackgammonMoveAction> moves{
        BackgammonMoveAction::moveAndCapture(point(13), point(8), BackgammonDiceId::light2),
        BackgammonMoveAction::move(point(8), point(2), BackgammonDiceId::light1)};
    const BackgammonGameState after = applyingAll(before, moves);
    const BackgammonPieceId mover = before.board.stackAt(point(13)).back().id;
    const BackgammonPieceId blot = before.board.stackAt(point(8)).back().id;
    t.board->showState(before);
    const glm::vec3 letGo = t.restingAt(after, mover) + glm::vec3(0.01f, 0.03f, 0.02f);
    t.board->piece(mover)->setPosition(letGo);
    const glm::vec3 blotStart = t.at(blot);

    t.board->playMoves(flightsOf(before, moves, false), false, after, t.animator);
    t.playTo(0.0);
    t.playTo(0.15);
    expectNear(t.at(mover), expectedOnArc(letGo, t.restingAt(after, mover), 0.15));
    expectNear(t.at(blot), expectedOnArc(blotStart, t.restingAt(after, blot), 0.15));
    t.playTo(0.3);
    expectNear(t.at(mover), t.restingAt(after, mover), 1e-6f);
    expectNear(t.at(blot), t.restingAt(after, blot), 1e-6f);
    EXPECT_EQ(t.knock->count(RecordingAudio::Event::Kind::play), 2);
}

// Every glow of the board fades out within the first tenth of a second of a move, whatever
// the frame steps of the glows themselves.
TEST(BackgammonMoveFlight, TheGlowsFadeOutInATenthOfASecondAsTheMoveBegins) {
    FlightTable t;
    const BackgammonGameState before = boardWith({.light = {{6, 2}}, .dark = {{19, 2}}});
    t.board->showState(before);
    BackgammonTurnHighlights highlights;
    highlights.selected = before.board.stackAt(point(6)).back().id;
    highlights.destinations = {point(5)};
    highlights.oneDieDestinations = {point(5)};
    t.board->showHighlights(highlights);
    for (int i = 0; i < 10; ++i) {
        t.board->tick(1.0 / 60);
    }
    const BackgammonPlaceGlow* glow = t.board->glowOf(point(5));
    ASSERT_TRUE(glow);
    ASSERT_FLOAT_EQ(glow->dropStrength(), 1.0f);

    const auto move = BackgammonMoveAction::move(point(6, 1), point(5), BackgammonDiceId::light2);
    t.board->playMoves(flightsOf(before, {move}, true), true, before.applying(move), t.animator);
    t.playTo(0.0);
    t.playTo(0.05);
    EXPECT_NEAR(glow->dropStrength(), 0.5f, 1e-3f);
    t.playTo(Timing::glowFadeSeconds);
    EXPECT_FLOAT_EQ(glow->dropStrength(), 0.0f);
    EXPECT_FALSE(glow->shownDropGlow());
}

// In a match, the pip counts change only once the moved piece has flown (0.3 s) and every piece
// has settled onto its place (0.2 s).
TEST(BackgammonMoveFlight, ThePipCountsChangeOnlyOnceEveryPieceHasSettled) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    f.frameSeconds = frame;
    const BackgammonGameState& state = f.instance->gameState();
    std::optional<BackgammonPieceId> mover;
    std::optional<BackgammonPosition> target;
    // A piece that one die takes onto a point no dark piece holds: one move, no hit.
    for (const auto id : f.instance->highlights().pickable) {
        f.click(f.board->piece(id));
        for (const auto& place : f.instance->highlights().oneDieDestinations) {
            const auto& stack = state.board.stackAt(place);
            if (place.kind() == BackgammonPosition::Kind::board &&
                (stack.empty() || stack.back().color == BackgammonColor::light)) {
                mover = id;
                target = place;
            }
        }
        f.click(f.board->piece(id));
        if (mover) {
            break;
        }
    }
    ASSERT_TRUE(mover && target) << "the opening roll offers a one-die move without a hit";
    const std::string pipsBefore = f.board->indicators().pipText(BackgammonColor::light);
    const glm::vec3 resting = f.board->piece(*mover)->position();
    f.click(f.board->piece(*mover));
    ASSERT_EQ(f.instance->highlights().selected, mover);
    f.click(f.board->glowOf(*target)->root());
    ASSERT_TRUE(f.playUntil([&] { return f.board->piece(*mover)->position() != resting; }, 2.0));
    double flying = 0.0;
    while (f.board->indicators().pipText(BackgammonColor::light) == pipsBefore && flying < 2.0) {
        f.frame();
        flying += frame;
    }
    EXPECT_NE(f.board->indicators().pipText(BackgammonColor::light), pipsBefore);
    EXPECT_GE(flying, Timing::arcSeconds + Timing::settleSeconds - 2 * frame);
    EXPECT_LE(flying, Timing::arcSeconds + Timing::settleSeconds + 2 * frame);
}

// The opening layout: while the cube goes to its place (0.2 s) every piece waits hidden 2 cm
// over its place; then they appear 0.04 s apart, each dropping onto its place in 0.45 s and
// heard 0.2 s after it appears.
TEST(BackgammonMoveFlight, TheOpeningLayoutDropsEachPieceFromTwoCentimetresOverItsPlace) {
    FlightTable t;
    BackgammonGameConfiguration withCube;
    withCube.doublingCube = BackgammonDoublingCubeUse::enabled;
    const BackgammonGameState opened =
        BackgammonGameState(host::UUID::random(), withCube, BackgammonMatchScore::one, {}, 5)
            .startRound(true);
    const auto pieces = opened.board.allPieces();
    const BackgammonPieceId first = pieces.front().piece.id;
    const BackgammonPieceId second = pieces[1].piece.id;
    const BackgammonPieceId last = pieces.back().piece.id;
    t.board->playOpening(opened, t.animator);
    t.playTo(0.0);
    for (const auto& placed : pieces) {
        const auto& entity = t.board->piece(placed.piece.id);
        EXPECT_FALSE(entity->isEnabled());
        expectNear(entity->position(), t.restingAt(opened, placed.piece.id) + glm::vec3(0.0f, 0.02f, 0.0f),
                   1e-6f);
    }
    EXPECT_TRUE(t.board->cube()->isEnabled());
    t.playTo(0.19);
    EXPECT_FALSE(t.board->piece(first)->isEnabled()) << "the cube goes first";
    t.playTo(0.2 + frame);
    EXPECT_TRUE(t.board->piece(first)->isEnabled());
    EXPECT_FALSE(t.board->piece(second)->isEnabled());
    t.playTo(0.2 + 0.04 + frame);
    EXPECT_TRUE(t.board->piece(second)->isEnabled());
    t.playTo(0.2 + 0.45 + frame);
    expectNear(t.at(first), t.restingAt(opened, first), 1e-6f);
    EXPECT_FLOAT_EQ(t.board->piece(first)->scale().x, 1.0f);
    ASSERT_FALSE(t.heardAt.empty());
    EXPECT_NEAR(t.heardAt.front(), 0.2 + 0.2, frame + 1e-9);
    const double lastLands = 0.2 + 0.04 * static_cast<double>(pieces.size() - 1) + 0.55;
    t.playTo(lastLands + 0.01);
    expectNear(t.at(last), t.restingAt(opened, last), 1e-6f);
    EXPECT_EQ(t.heardAt.size(), pieces.size());
    EXPECT_TRUE(t.animator.isIdle());
}

// Pieces let go without a move glide home one after another, 0.1 s each, from 2.5 cm over their
// places down onto them exactly, turned and sized as they rest. They go in the table's order,
// each once however often the drop names it; a name of no piece is passed over.
TEST(BackgammonMoveFlight, DroppedPiecesGlideHomeOneByOneATenthOfASecondEach) {
    FlightTable t;
    const BackgammonGameState opened =
        BackgammonGameState(host::UUID::random(), {}, BackgammonMatchScore::one, {}, 5).startRound(true);
    t.board->showState(opened);
    const std::vector<BackgammonPieceId> dropped{BackgammonPieceId::piece00, BackgammonPieceId::piece01,
                                                 BackgammonPieceId::piece20};
    for (const auto id : dropped) {
        const auto& entity = t.board->piece(id);
        entity->setPosition(glm::vec3(0.0f, 0.08f, 0.05f));
        entity->setOrientation(glm::angleAxis(0.7f, glm::vec3(0, 0, 1)));
        entity->setScale(glm::vec3(0.8f));
    }
    t.board->returnPieces({BackgammonPieceId::piece20, BackgammonPieceId::piece00, BackgammonPieceId::piece01,
                           BackgammonPieceId::piece00, static_cast<BackgammonPieceId>(99)},
                          t.animator);
    const auto home = [&](BackgammonPieceId id) {
        return t.restingAt(opened, id);
    };
    const auto away = [&](BackgammonPieceId id) {
        return glm::length(t.at(id) - home(id)) > 0.01f;
    };
    t.playTo(0.05);
    EXPECT_TRUE(away(dropped[0])) << "the first on its way";
    EXPECT_EQ(t.at(dropped[1]), glm::vec3(0.0f, 0.08f, 0.05f)) << "the second waits";
    // Linear towards 2.5 cm over its place; the drop onto it begins at 0.08 s.
    const glm::vec3 start{0.0f, 0.08f, 0.05f};
    t.playTo(0.08);
    expectNear(t.at(dropped[0]), start + 0.8f * (home(dropped[0]) + glm::vec3(0.0f, 0.025f, 0.0f) - start),
               1e-4f);
    t.playTo(0.1);
    expectNear(t.at(dropped[0]), home(dropped[0]), 1e-5f);
    EXPECT_FLOAT_EQ(t.board->piece(dropped[0])->scale().x, 1.0f);
    EXPECT_NEAR(std::abs(glm::dot(t.board->piece(dropped[0])->orientation(), glm::quat(1, 0, 0, 0))), 1.0f,
                1e-5f);
    EXPECT_EQ(t.at(dropped[2]), glm::vec3(0.0f, 0.08f, 0.05f)) << "the third waits";
    t.playTo(0.15);
    EXPECT_TRUE(away(dropped[1]));
    EXPECT_TRUE(away(dropped[2]));
    t.playTo(0.3 + frame);
    for (const auto id : dropped) {
        expectNear(t.at(id), home(id), 1e-5f);
    }
    EXPECT_TRUE(t.animator.isIdle());
}

} // namespace
} // namespace backgammon
