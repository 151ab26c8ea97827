#include "games/backgammon/visuals/BackgammonTableInputListener.hpp"
#include "games/backgammon/visuals/BackgammonTablePages.hpp"
#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"
#include "host/scene/Scene.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace backgammon {
namespace {

using testing::Seat;
using testing::TableFixture;

// A click on a piece that may move selects it and lights where it may go; a click on it again
// lets it go; a click on a piece standing on a lit point moves the selected piece there (the
// player's own stack as much as an empty point).
TEST(BackgammonTableInput, ClickAPieceThenAPlaceMovesIt) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    const BackgammonGameState& state = f.instance->gameState();

    // A piece with a destination where light's own checkers stand.
    std::optional<BackgammonPieceId> mover;
    std::optional<BackgammonPosition> target;
    for (const auto id : f.instance->highlights().pickable) {
        for (const auto& place : f.instance->destinationsOf(id)) {
            if (place.kind() != BackgammonPosition::Kind::board) {
                continue;
            }
            const auto& stack = state.board.stackAt(place);
            if (!stack.empty() && stack.back().color == BackgammonColor::light) {
                mover = id;
                target = place;
            }
        }
    }
    ASSERT_TRUE(mover && target) << "the opening roll offers a move onto an own point";

    f.click(f.board->piece(*mover));
    EXPECT_EQ(f.instance->highlights().selected, mover);
    EXPECT_TRUE(f.board->isLit(*target));
    f.click(f.board->piece(*mover));
    EXPECT_FALSE(f.instance->highlights().selected);
    EXPECT_FALSE(f.board->isLit(*target));

    f.click(f.board->piece(*mover));
    const BackgammonPieceId standing = state.board.stackAt(*target).back().id;
    EXPECT_TRUE(f.board->hovers(*f.board->piece(standing)));
    const int before = f.movesInLog();
    f.click(f.board->piece(standing));
    ASSERT_TRUE(f.playUntil([&] { return f.movesInLog() > before; }, 3.0));
    const auto moved = f.instance->gameState().positionOfPiece(*mover);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->position.samePlace(*target));
}

// The table at the start, with a piece selected, and mid-match: the checkers stand on their
// points (light near the camera, dark far), the selected piece's destinations glow.
TEST(BackgammonTableInput, PicturesOfTheTable) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    f.picture.aim({0.0f, 0.0f, 0.03f}, {0.0f, 2.2f, 1.0f}, 0.75f);
    f.play(0.5); // the glows of the points whose pieces may move, at full strength
    const auto start = smallPicture(f, "backgammon-start");
    if (!start) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    const auto id = f.instance->highlights().pickable.front();
    f.click(f.board->piece(id));
    f.play(0.2);
    ASSERT_TRUE(smallPicture(f, "backgammon-selected"));
    // Bots on both sides from here on: some turns later, mid-match.
    f.slots->setState(0, Seat::ai(platform::EmberwickAIConfiguration::easy(), platform::AIColor::blue));
    f.instance->playerSlotsChanged(platform::GamePlayerSlots<Backgammon>{f.slots});
    ASSERT_TRUE(f.playUntil([&] { return f.movesInLog() >= 8; }, 60.0));
    f.play(1.0);
    const auto mid = smallPicture(f, "backgammon-mid");
    ASSERT_TRUE(mid);
    // Both colours of checkers are on the board: light pixels and dark pixels in the middle.
    int light = 0;
    int dark = 0;
    for (int y = 83; y < 317; y += 2) {
        for (int x = 125; x < 515; x += 2) {
            const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(mid->width) +
                             static_cast<std::size_t>(x)) *
                            4;
            const int r = mid->pixels[at], g = mid->pixels[at + 1], b = mid->pixels[at + 2];
            const int sum = r + g + b;
            // The dark checkers are a lit charcoal grey: darker than the green and red points
            // and the wooden bar, and without their tint.
            const bool grey = std::max({r, g, b}) - std::min({r, g, b}) < 16;
            light += sum > 600 ? 1 : 0;
            dark += grey && sum < 200 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 25);
    EXPECT_GT(dark, 25);
}

} // namespace
} // namespace backgammon

namespace backgammon {
namespace {

// While light may move, the points its movable pieces stand on glow, and nothing
// else glows; a selected piece lets those glows fade over ten frames while the places it may
// reach light up instead.
TEST(BackgammonTableInput, MovablePiecesGlowOnTheirPointsUntilOneIsChosen) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    f.play(0.5);
    const BackgammonGameState& state = f.instance->gameState();
    const auto pickable = f.instance->highlights().pickable;
    ASSERT_FALSE(pickable.empty());
    const auto holdsAMover = [&](const BackgammonPosition& point) {
        return std::any_of(pickable.begin(), pickable.end(), [&](BackgammonPieceId id) {
            return state.positionOfPiece(id)->position.samePlace(point);
        });
    };
    for (int i = 0; i < 24; ++i) {
        const auto point = BackgammonPosition::board(boardPositionFromIndex(i), 0);
        const auto* glow = f.board->glowOf(point);
        ASSERT_TRUE(glow);
        EXPECT_EQ(glow->pickupStrength(), holdsAMover(point) ? 1.0f : 0.0f) << "point " << i + 1;
        EXPECT_EQ(glow->dropStrength(), 0.0f) << "point " << i + 1;
    }

    const BackgammonPieceId mover = pickable.front();
    const auto from = state.positionOfPiece(mover)->position;
    const auto places = f.instance->destinationsOf(mover);
    ASSERT_FALSE(places.empty());
    f.click(f.board->piece(mover));
    // A tick on: the destinations start lighting, the base glow starts fading.
    f.board->tick(1.0 / 60);
    EXPECT_FLOAT_EQ(f.board->glowOf(places.front())->dropStrength(), 0.1f);
    EXPECT_FLOAT_EQ(f.board->glowOf(from)->pickupStrength(), 0.9f);
    f.play(0.5);
    EXPECT_EQ(f.board->glowOf(places.front())->dropStrength(), 1.0f);
    EXPECT_EQ(f.board->glowOf(from)->pickupStrength(), 0.0f);
}

// The strip along light's edge lights on light's turn, the bar's strip stays dark while no
// piece waits there, and once a move has landed the pip count under light's spot follows it.
TEST(BackgammonTableInput, TheBoardShowsWhoseTurnItIsAndThePipCounts) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    f.play(0.5);
    const auto& indicators = f.board->indicators();
    EXPECT_TRUE(indicators.turnIndicator(BackgammonColor::light)->isEnabled());
    EXPECT_FALSE(indicators.turnIndicator(BackgammonColor::dark)->isEnabled());
    EXPECT_FALSE(indicators.barIndicator()->isEnabled());
    EXPECT_EQ(indicators.pipText(BackgammonColor::light), "167");
    EXPECT_EQ(indicators.scoreText(BackgammonColor::dark), "0/1") << "the score against the match's target";

    const auto mover = f.instance->highlights().pickable.front();
    const auto place = f.instance->destinationsOf(mover).front();
    f.instance->piecePressed(mover);
    f.instance->placePressed(place);
    const int before = f.movesInLog();
    ASSERT_TRUE(f.playUntil([&] { return f.movesInLog() > before; }, 3.0));
    f.play(1.0);
    const int pips = f.instance->gameState().board.pipCount(BackgammonColor::light);
    EXPECT_LT(pips, 167);
    EXPECT_EQ(indicators.pipText(BackgammonColor::light), std::to_string(pips));
}

} // namespace
} // namespace backgammon

namespace backgammon {
namespace {

// A press on any checker of a stack that may move chooses that checker; the same press again
// lets it go. A drag that starts on any of its checkers carries that checker. The point under
// the stack is no touch target while nothing is chosen: a press there chooses nothing and a
// drag there carries nothing; nor does a drag on the other colour.
TEST(BackgammonTableInput, APressOrADragOnAnyCheckerOfAMovableStackTakesThatChecker) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    const BackgammonGameState& state = f.instance->gameState();
    std::optional<BackgammonPosition> point;
    for (const auto id : f.instance->highlights().pickable) {
        const auto placed = state.positionOfPiece(id);
        if (placed && placed->position.kind() == BackgammonPosition::Kind::board &&
            state.board.stackAt(placed->position).size() >= 3) {
            point = placed->position.withIndex(0);
        }
    }
    ASSERT_TRUE(point) << "the opening leaves a stack of three or more that may move";
    const auto& stack = state.board.stackAt(*point);
    const auto* glow = f.board->glowOf(*point);
    ASSERT_TRUE(glow);

    for (const BackgammonPieceId checker : {stack[0].id, stack[1].id, stack.back().id}) {
        const auto pressedOn = f.board->piece(checker);
        SCOPED_TRACE(pressedOn->name());
        EXPECT_TRUE(f.board->hovers(*pressedOn));
        f.click(pressedOn);
        EXPECT_EQ(f.instance->highlights().selected, checker);
        EXPECT_TRUE(f.input->selection());
        f.click(pressedOn);
        EXPECT_FALSE(f.instance->highlights().selected);
        EXPECT_FALSE(f.input->selection());
        const auto dragged = f.input->pickupResult(pressedOn);
        ASSERT_EQ(dragged.kind, platform::InputPickupResult::Kind::pickup);
        EXPECT_EQ(dragged.entities, platform::EntityList{pressedOn});
    }
    EXPECT_FALSE(f.board->hovers(*glow->root()));
    f.click(glow->root());
    EXPECT_FALSE(f.instance->highlights().selected);
    EXPECT_EQ(f.input->pickupResult(glow->root()).kind, platform::InputPickupResult::Kind::pass);
    for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
        if (placed.piece.color == BackgammonColor::dark) {
            EXPECT_EQ(f.input->pickupResult(f.board->piece(placed.piece.id)).kind,
                      platform::InputPickupResult::Kind::pass);
        }
    }
}

// The bottom checker of a stack, chosen and sent to a place it may reach, flies there itself;
// the checkers that stood on it close up, each onto the slot the state gives it.
TEST(BackgammonTableInput, TheBottomCheckerOfAStackMovesAndTheOthersCloseUp) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    std::optional<BackgammonPieceId> bottom;
    std::optional<BackgammonPosition> target;
    {
        const BackgammonGameState& state = f.instance->gameState();
        for (const auto id : f.instance->highlights().pickable) {
            const auto placed = state.positionOfPiece(id);
            if (!bottom && placed && placed->position.kind() == BackgammonPosition::Kind::board &&
                placed->position.index() == 0 && state.board.stackAt(placed->position).size() >= 3) {
                const auto places = f.instance->destinationsOf(id);
                if (!places.empty()) {
                    bottom = id;
                    target = places.front();
                }
            }
        }
    }
    ASSERT_TRUE(bottom && target) << "the opening lets a stack of three or more move";
    const BackgammonPosition from = f.instance->gameState().positionOfPiece(*bottom)->position;

    f.click(f.board->piece(*bottom));
    ASSERT_EQ(f.instance->highlights().selected, bottom);
    const auto* glow = f.board->glowOf(*target);
    ASSERT_TRUE(glow);
    const int before = f.movesInLog();
    const std::size_t logged = f.instance->gameState().moves.size();
    f.click(glow->root());
    ASSERT_TRUE(f.playUntil([&] { return f.movesInLog() > before && f.instance->isIdle(); }, 4.0));

    const BackgammonGameState& after = f.instance->gameState();
    ASSERT_GT(after.moves.size(), logged);
    ASSERT_EQ(after.moves[logged].kind, BackgammonAction::Kind::move);
    EXPECT_EQ(after.moves[logged].moveAction.from, from);
    EXPECT_TRUE(after.positionOfPiece(*bottom)->position.samePlace(*target));
    for (const BackgammonPiecePosition& placed : after.board.allPieces()) {
        SCOPED_TRACE(placed.position.description());
        const glm::vec3 shown = f.board->piece(placed.piece.id)->position();
        const glm::vec3 resting = f.board->restingPosition(placed.position);
        EXPECT_NEAR(glm::distance(shown, resting), 0.0F, 1e-4F);
    }
}

// A drag lets a chosen piece go before it lifts its own; let go where no move ends, it leaves
// nothing chosen behind.
TEST(BackgammonTableInput, ADragLetsTheChoiceGoAndAFailedOneLeavesNothingChosen) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    const auto pickable = f.instance->highlights().pickable;
    ASSERT_GE(pickable.size(), 2U);
    const BackgammonPieceId chosen = pickable.front();
    std::optional<BackgammonPieceId> dragged;
    for (const auto id : pickable) {
        if (!f.instance->gameState().positionOfPiece(id)->position.samePlace(
                f.instance->gameState().positionOfPiece(chosen)->position)) {
            dragged = id;
        }
    }
    ASSERT_TRUE(dragged) << "the opening lets stacks of two points move";
    f.click(f.board->piece(chosen));
    ASSERT_TRUE(f.input->selection());

    const auto lifted = f.input->pickupResult(f.board->piece(*dragged));
    ASSERT_EQ(lifted.kind, platform::InputPickupResult::Kind::pickup);
    const auto session = platform::PiecePickupSession::make(lifted.entities, nullptr, f.input, nullptr);
    f.input->pickupStarted(session);
    EXPECT_FALSE(f.input->selection());
    EXPECT_EQ(f.instance->highlights().selected, dragged) << "the held piece lights where it may go";

    lifted.entities.front()->setPosition({0.0f, 0.3f, 0.0f});
    const int before = f.movesInLog();
    session->drop();
    EXPECT_FALSE(f.instance->highlights().selected);
    f.play(0.5);
    EXPECT_EQ(f.movesInLog(), before);
}

// A checker that no legal move of the roll takes, on top of its stack, is neither chosen by a
// press nor carried by a drag nor lit under the pointer; with another checker chosen, a press on
// it (its point not one the chosen checker may reach) takes nothing and so lets the choice go,
// as a press anywhere nothing answers does. Seen at the opening and
// after its first move, where the die left over (a 5 or a 6) leaves the six point stuck.
TEST(BackgammonTableInput, ACheckerNoLegalMoveTakesCannotBeChosen) {
    int stuckSeen = 0;
    for (std::int64_t seed = 1; seed < 30 && stuckSeen < 2; ++seed) {
        TableFixture f;
        f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), seed}});
        if (f.instance->gameState().currentTurn != BackgammonColor::light ||
            !f.playUntil([&] { return !f.instance->highlights().pickable.empty(); }, 8.0)) {
            continue;
        }
        for (int step = 0; step < 2; ++step) {
            const BackgammonGameState& state = f.instance->gameState();
            const auto pickable = f.instance->highlights().pickable;
            ASSERT_FALSE(pickable.empty());
            const BackgammonPieceId chosen = pickable.front();
            for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
                const auto& stack = state.board.stackAt(placed.position);
                if (placed.piece.color != BackgammonColor::light ||
                    placed.position.kind() != BackgammonPosition::Kind::board ||
                    stack.back().id != placed.piece.id ||
                    std::find(pickable.begin(), pickable.end(), placed.piece.id) != pickable.end()) {
                    continue;
                }
                SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step) + ", " +
                             placed.position.description());
                ++stuckSeen;
                const auto& entity = f.board->piece(placed.piece.id);
                EXPECT_FALSE(f.board->hovers(*entity));
                EXPECT_EQ(f.input->pickupResult(entity).kind, platform::InputPickupResult::Kind::pass);
                f.click(entity);
                EXPECT_FALSE(f.instance->highlights().selected);
                f.click(f.board->piece(chosen));
                ASSERT_EQ(f.instance->highlights().selected, chosen);
                const auto reach = f.instance->destinationsOf(chosen);
                if (std::none_of(reach.begin(), reach.end(),
                                 [&](const auto& p) { return p.samePlace(placed.position); })) {
                    f.click(entity);
                    EXPECT_FALSE(f.input->selection());
                } else {
                    f.click(f.board->piece(chosen));
                }
                ASSERT_FALSE(f.instance->highlights().selected);
            }
            // One die of the opening: the other is left for the next step.
            f.click(f.board->piece(chosen));
            const auto& oneDie = f.instance->highlights().oneDieDestinations;
            ASSERT_FALSE(oneDie.empty());
            const int before = f.movesInLog();
            f.instance->placePressed(oneDie.front());
            if (!f.playUntil(
                    [&] { return f.movesInLog() > before && !f.instance->highlights().pickable.empty(); },
                    3.0)) {
                break;
            }
        }
    }
    EXPECT_GT(stuckSeen, 0) << "some opening leaves a checker on top of its stack without a move";
}

// The camera keeps the name plates beside the board in view, so that a narrow window shows the
// player's badge whole: the framed points reach past either plate, both ways from the board's
// middle.
TEST(BackgammonTableInput, TheCamerasFrameHoldsTheNamePlates) {
    const runner::PointOfInterest framing = BackgammonBoardPresentation::framing();
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& p : framing.points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    for (BackgammonColor color : allColors) {
        const glm::vec3 tag = BackgammonTablePages::nameTagPlace(color);
        EXPECT_GE(high.x, tag.x + BackgammonTablePages::nameTagHalfWidth);
        EXPECT_LE(low.x, -(tag.x + BackgammonTablePages::nameTagHalfWidth))
            << "the board stays in the middle";
        EXPECT_GE(high.z, tag.z);
        EXPECT_LE(low.z, tag.z);
    }
}

} // namespace
} // namespace backgammon

namespace backgammon::testing {
namespace {

// The bar indicator grows along the board into sight and shrinks away out of it, a tenth of a
// second each way, keeping its width and height; out of sight it stays out without a step.
TEST(BackgammonTableInput, TheBarIndicatorGrowsAndShrinksAlongTheBoard) {
    TableFixture f;
    ASSERT_TRUE(f.startWithLightToMove());
    f.play(0.5);
    const auto& indicators = f.board->indicators();
    const auto& bar = indicators.barIndicator();
    ASSERT_FALSE(bar->isEnabled());
    const glm::vec3 start = bar->scale();
    platform::MetaAnimator animator;
    double now = 0.0;
    const auto playTo = [&](double t) {
        now = t;
        animator.update(now);
    };

    auto grow = indicators.barStep(true);
    ASSERT_TRUE(grow);
    animator.enqueue(platform::MetaRigList{grow});
    playTo(0.0);
    playTo(BackgammonBoardIndicators::barSeconds / 2);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_GT(bar->scale().x, 0.01f);
    EXPECT_LT(bar->scale().x, 1.0f);
    playTo(BackgammonBoardIndicators::barSeconds + 0.01);
    EXPECT_FLOAT_EQ(bar->scale().x, 1.0f);
    EXPECT_EQ(bar->scale().y, start.y);
    EXPECT_EQ(bar->scale().z, start.z);

    auto shrink = indicators.barStep(false);
    ASSERT_TRUE(shrink);
    animator.enqueue(platform::MetaRigList{shrink});
    playTo(now + 0.001);
    playTo(now + BackgammonBoardIndicators::barSeconds / 2);
    EXPECT_TRUE(bar->isEnabled()) << "still in sight while it shrinks";
    playTo(now + BackgammonBoardIndicators::barSeconds + 0.01);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_LE(bar->scale().x, 0.01f);
    EXPECT_EQ(bar->scale().y, start.y);
    EXPECT_FALSE(indicators.barStep(false)) << "out already: nothing to do";
}

} // namespace
} // namespace backgammon::testing
