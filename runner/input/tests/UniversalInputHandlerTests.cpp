/*
 * Plays gestures through the whole input chain and checks what the listeners are asked and told. A
 * pointer script passes through the recogniser to the universal handler and the coordinator, which
 * queries the listener registered for the entity and acts on its answer. Listeners write to one
 * shared log, so the order of questions and notifications can be compared across entities. A test
 * sets the listener's answers before the gesture, then also looks at the sessions left in the
 * coordinator and handler. Tests that wait for a press must run the loop between steps, and a few
 * call the handler directly to choose exact drag transforms.
 */
#include "runner/input/tests/InputScene.hpp"

#include "platform/input/DiceParameters.hpp"

#include <cmath>

using namespace runner;
using namespace runner::testing;
using namespace platform;

namespace {

using UniversalInput = InputScene;

// The cast turns the signed result of std::count into the unsigned type the expectations compare
// with.
std::size_t count(const Log& log, const std::string& call) {
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), call));
}

TEST_F(UniversalInput, ATapOnAPieceIsAPressUp) {
    auto a = place("a", {0, 0, 0});
    auto piece = listening<RecordingPieceListener>(a);
    piece->pressUp = InputPressUpResult::press({a});
    tap(screen(a));
    // Nothing is logged for the press going down: a piece is asked on release, and is told
    // "pressed" because its answer was a press.
    EXPECT_EQ(*log, (Log{"piece.pressUpResult", "piece.pressed"}));
}

TEST_F(UniversalInput, ADragReleasedOverNothingDropsWithoutAPressUpAndEndsSelections) {
    auto a = place("a", {0, 0, 0});
    auto b = place("b", {0.1f, 0, 0});
    auto ghost = host::Entity::make("held"); // what the game lifts; nothing a ray can hit
    root->addChild(ghost);
    auto piece = listening<RecordingPieceListener>(a);
    piece->pressUp = InputPressUpResult::select({b});
    piece->pickup = InputPickupResult::pickup({ghost});
    // The same listener serves a and b, so the selection of b and the pickup from a land in one
    // log under the same names.
    coordinator->listen(b, InputHandlerType::piece(piece));
    tap(screen(b));
    ASSERT_EQ(coordinator->currentSelectionSessions().size(), 1u);
    // Removes the entries of the selecting tap, so that index 0 below is the first thing the drag
    // causes.
    log->clear();

    const host::Vec2 from = screen(a), to = screen(host::Vec3(-0.15f, 0, 0.1f));
    // The drag starts where the press came down, wherever the pointer passed the threshold.
    const host::Vec3 start = pointer.dragTransform(from)->translation;
    drag(from, to);
    EXPECT_EQ(count(*log, "piece.pressUpResult"), 0u);
    // Guards the fixed indexes and the size() - 2 below, which would read outside a shorter log.
    ASSERT_GE(log->size(), 4u);
    EXPECT_EQ((*log)[0], "piece.pickupResult");
    EXPECT_EQ((*log)[1], "piece.pickupStarted");
    EXPECT_GE(count(*log, "piece.pickupMoved"), 2u);
    EXPECT_EQ(log->back(), "piece.pickupDropped");
    // The selection of b ends just before the drop is announced, so a listener that handles the
    // drop finds that selection already cancelled.
    EXPECT_EQ((*log)[log->size() - 2], "piece.selectionCancelled");
    EXPECT_TRUE(coordinator->currentSelectionSessions().empty());
    EXPECT_TRUE(coordinator->currentPickupSessions().empty());
    EXPECT_FALSE(handler->drag());
    // The held entity slid by the pointer's displacement on the table plane.
    EXPECT_NEAR(ghost->position().x, -0.15f - start.x, 1e-4f);
    EXPECT_NEAR(ghost->position().z, 0.1f - start.z, 1e-4f);
    EXPECT_EQ(ghost->position().y, 0.0f);
}

// A quick drag is a press, one move and the release: the card still goes all the way with the
// pointer, whether the release comes where the move ended or further on.
TEST_F(UniversalInput, AQuickDragCarriesTheCardAsFarAsThePointerWent) {
    const host::Vec3 target(0.12f, 0.0f, -0.05f), further(0.2f, 0.0f, 0.05f);
    // With one move only, that move has to begin the drag and carry the card too. In the second
    // round the release lies beyond the move, so the release position has to be applied before the
    // drop.
    for (const bool releasedFurther : {false, true}) {
        SCOPED_TRACE(releasedFurther ? "released further on" : "released where it moved to");
        auto card = place("card", {0, 0, 0});
        auto listener = listening<RecordingCardListener>(card);
        listener->pickup = CardInputPickupResult::pickup({card}, 0.0f);
        log->clear();
        down(screen(card));
        move(screen(target));
        up(screen(releasedFurther ? further : target));
        EXPECT_EQ(log->back(), "card.pickupDropped");
        const host::Vec3 expected = releasedFurther ? further : target;
        EXPECT_NEAR(card->position(nullptr).x, expected.x, 1e-3f);
        EXPECT_NEAR(card->position(nullptr).z, expected.z, 1e-3f);
        // Takes the first round's card out of the scene, otherwise it would remain beside the new
        // card and could be hit in its place.
        coordinator->stopListening(card);
        card->removeFromParent();
    }
}

TEST_F(UniversalInput, APressableReleasedOnItselfIsPressedThenCancelled) {
    auto button = place("button", {0, 0, 0});
    auto pressable = listening<RecordingPressableListener>(button);
    pressable->pressDown = InputPressDownResult::press({button});
    pressable->pressUp = InputPressUpResult::press({button});
    tap(screen(button));
    // The press session opened on the way down is closed with pressCancelled even after a
    // successful release, so that call marks the end of a session and not a failure.
    EXPECT_EQ(*log,
              (Log{"pressable.pressDownResult", "pressable.pressedDownPressable", "pressable.pressUpResult",
                   "pressable.pressedUpPressable", "pressable.pressCancelled"}));
    EXPECT_TRUE(coordinator->currentPressedSessions().empty());
}

TEST_F(UniversalInput, APressThatSlidesOffAPressableIsOnlyCancelled) {
    auto button = place("button", {0, 0, 0});
    auto pressable = listening<RecordingPressableListener>(button);
    pressable->pressDown = InputPressDownResult::press({button});
    pressable->pressUp = InputPressUpResult::press({button});
    // The listener would accept a release, but it is never asked, because the pointer is no longer
    // over the button when it comes up.
    drag(screen(button), screen(host::Vec3(0.2f, 0, 0.2f)));
    EXPECT_EQ(*log, (Log{"pressable.pressDownResult", "pressable.pressedDownPressable",
                         "pressable.pressCancelled"}));
}

TEST_F(UniversalInput, ASecondTapOnASelectedDieDeselectsIt) {
    auto die = place("die", {0, 0, 0});
    auto dice = listening<RecordingDiceListener>(die);
    dice->pressUp = InputPressUpResult::select({die});
    tap(screen(die));
    EXPECT_EQ(*log, (Log{"dice.pressUpResult", "dice.selectionStarted"}));
    log->clear();
    // The listener's answer is still "select", so asking it again would start a new selection; the
    // handler has to notice the existing one first.
    tap(screen(die));
    EXPECT_EQ(*log, (Log{"dice.selectionCancelled"})) << "the listener is not asked again";
    EXPECT_TRUE(handler->diceSelectSessions().empty());
    EXPECT_TRUE(coordinator->currentSelectionSessions().empty());
}

TEST_F(UniversalInput, ADoubleClickOnACardIsTwoTapsAndADoublePress) {
    auto card = place("card", {0, 0, 0});
    auto cards = listening<RecordingCardListener>(card);
    cards->doublePress = InputDoublePressResult::doublePress({card});
    doubleClick(screen(card));
    // Neither tap logs a press, since no press answer was set. The double press is asked about
    // separately, after the second tap has run its course.
    EXPECT_EQ(*log, (Log{"card.pressUpResult", "card.pressUpResult", "card.doublePressResult",
                         "card.doublePressed"}));
}

TEST_F(UniversalInput, HoverFollowsThePointerWithoutAButton) {
    auto a = place("a", {0, 0, 0});
    auto piece = listening<RecordingPieceListener>(a);
    piece->hover = InputHoverResult::hover({a});
    hoverAt(screen(a));
    // One pixel further is still the same entity, so the session goes on and no second
    // hoverStarted is logged.
    hoverAt(screen(a) + host::Vec2(1, 0));
    EXPECT_EQ(*log, (Log{"piece.hoverStarted"}));
    EXPECT_EQ(coordinator->currentHoverSessions().size(), 1u);
    hoverAt(screen(host::Vec3(0.3f, 0, 0)));
    EXPECT_EQ(*log, (Log{"piece.hoverStarted", "piece.hoverEnded"}));
    EXPECT_TRUE(coordinator->currentHoverSessions().empty());
    EXPECT_FALSE(handler->hoverSession());
}

TEST_F(UniversalInput, TouchesOnACollisionEntityReachTheModel) {
    auto model = host::Entity::make("model");
    auto left = place("left", {-0.05f, 0, 0});
    auto right = place("right", {0.05f, 0, 0});
    auto piece = std::make_shared<RecordingPieceListener>(log);
    // The model has no collision shape of its own, which plain listen would refuse. Hits on left
    // or right are passed on under the model's name, so the listener never has to know the parts.
    coordinator->listenWithCollisionEntities(model, InputHandlerType::piece(piece), {left, right});
    tap(screen(right));
    EXPECT_EQ(piece->lastQueried, model);
}

TEST_F(UniversalInput, ASecondRegistrationKeepsTheFirst) {
    auto a = place("a", {0, 0, 0});
    auto piece = std::make_shared<RecordingPieceListener>(log);
    auto card = std::make_shared<RecordingCardListener>(log);
    coordinator->listen(a, InputHandlerType::piece(piece));
    // Registering an entity twice is not an error; the later listener is ignored, and the card is
    // not even asked.
    coordinator->listen(a, InputHandlerType::card(card));
    tap(screen(a));
    EXPECT_EQ(*log, (Log{"piece.pressUpResult"}));
}

TEST_F(UniversalInput, ListeningWithoutACollisionShapeIsFatal) {
    auto bare = host::Entity::make("bare");
    auto piece = std::make_shared<RecordingPieceListener>(log);
    // The statement runs in a child process, so the abort does not end the test run and leaves
    // this scene untouched. The text is a pattern matched against the child's error output.
    EXPECT_DEATH(coordinator->listen(bare, InputHandlerType::piece(piece)),
                 "entity does not have a collision component with a collision shape attached");
}

TEST_F(UniversalInput, StopListeningCancelsAPickupButNotAPress) {
    auto a = place("a", {0, 0, 0});
    auto piece = listening<RecordingPieceListener>(a);
    piece->pickup = InputPickupResult::pickup({a});
    down(screen(a));
    move(screen(a) + host::Vec2(20, 0));
    // Makes sure the 20 pixels really began a pickup; without one the checks below would prove
    // nothing.
    ASSERT_TRUE(handler->drag());
    coordinator->stopListening(a);
    EXPECT_EQ(log->back(), "piece.pickupCancelled");
    EXPECT_FALSE(handler->drag()) << "the drag forgets a session that ended elsewhere";
    const auto before = a->position();
    // The recogniser is still in the middle of its gesture and goes on sending moves. With the
    // session gone, they must leave the entity where it is.
    move(screen(a) + host::Vec2(60, 0));
    EXPECT_EQ(a->position(), before);
    up(screen(a) + host::Vec2(60, 0));
}

TEST_F(UniversalInput, ResetForgetsEverythingSilently) {
    auto a = place("a", {0, 0, 0});
    auto piece = listening<RecordingPieceListener>(a);
    piece->pickup = InputPickupResult::pickup({a});
    down(screen(a));
    move(screen(a) + host::Vec2(20, 0));
    log->clear();
    coordinator->reset();
    // Unlike stopListening, which reports pickupCancelled, reset drops the open pickup without
    // telling the listener.
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(coordinator->currentPickupSessions().empty());
    EXPECT_FALSE(coordinator->isListened(a));
    // The release arrives after its session and registration have gone, and has to pass without
    // effect.
    up(screen(a) + host::Vec2(20, 0));
}

TEST_F(UniversalInput, GesturesWhileDetachedAreIgnored) {
    auto a = place("a", {0, 0, 0});
    auto piece = listening<RecordingPieceListener>(a);
    piece->pickup = InputPickupResult::pickup({a});
    piece->pressUp = InputPressUpResult::press({a});
    // The fixture's destructor detaches once more, so detach has to bear being called twice.
    handlers.detach();
    doubleClick(screen(a));
    drag(screen(a), screen(a) + host::Vec2(40, 0));
    // Bypasses the recogniser, to show that the handler itself ignores a drag while detached.
    handler->dragBegan(a, host::Transform{});
    EXPECT_TRUE(log->empty());
}

TEST_F(UniversalInput, WaitForPressTakesOnlyDeclinedTapsOnAwaitedEntities) {
    auto free = place("free", {0, 0, 0});
    auto taken = place("taken", {0.1f, 0, 0});
    auto piece = listening<RecordingPieceListener>(taken);
    piece->pressUp = InputPressUpResult::press({taken});
    auto wait = host::spawn([c = coordinator, free, taken]() { return c->waitForPress({free, taken}); });
    // Lets the wait start and register its entities before the first tap; a tap made earlier would
    // have nothing waiting for it.
    loop.runUntilIdle();
    tap(screen(taken));
    loop.runUntilIdle();
    EXPECT_FALSE(wait.isFinished()) << "a press the listener took does not count";
    // This entity has no listener at all, so nothing takes the tap and the wait receives it.
    tap(screen(free));
    loop.runUntilIdle();
    ASSERT_TRUE(wait.isFinished());
    EXPECT_EQ(wait.get(), free);
}

TEST_F(UniversalInput, ACancelledOldWaitLeavesTheNewerWaitWorking) {
    auto free = place("free", {0, 0, 0});
    auto first = host::spawn([c = coordinator, free]() { return c->waitForPress({free}); });
    loop.runUntilIdle();
    auto second = host::spawn([c = coordinator, free]() { return c->waitForPress({free}); });
    loop.runUntilIdle();
    ASSERT_TRUE(first.isFinished()) << "the newer wait ended the older one";
    EXPECT_EQ(first.get(), nullptr);
    // The first wait has already ended with null. Cancelling it now must not clear the
    // registration, which belongs to the second wait.
    first.cancel();
    loop.runUntilIdle();
    tap(screen(free));
    loop.runUntilIdle();
    ASSERT_TRUE(second.isFinished());
    EXPECT_EQ(second.get(), free);
}

TEST_F(UniversalInput, HeldEntitiesTakeTheDragRotationAsTheyRise) {
    auto a = place("a", {0, 0.01f, 0});
    auto piece = listening<RecordingPieceListener>(a);
    piece->pickup = InputPickupResult::pickup({a});
    handler->dragBegan(a, host::Transform{});
    const host::Quat turn = glm::angleAxis(1.0f, host::Vec3(0, 1, 0));
    struct Case {
        float rise;
        float share; // of the drag's rotation
    };
    // The share grows with the rise and is full at 0.05: a rise of 0.025 gives 0.5 of the 1 radian
    // turn. At or below the start it is zero, and the entity does not sink under its starting
    // height. The falling order also shows that each change is worked out from the start of the
    // drag, not added to the last.
    for (const Case c : {Case{0.05f, 1.0f}, Case{0.025f, 0.5f}, Case{0.0f, 0.0f}, Case{-0.03f, 0.0f}}) {
        host::Transform t;
        t.rotation = turn;
        t.translation = host::Vec3(0.0f, c.rise, 0.0f);
        handler->dragChanged(t);
        EXPECT_NEAR(a->position(nullptr).y, 0.01f + std::max(c.rise, 0.0f), 1e-5f) << c.rise;
        const float angle = glm::angle(a->orientation(nullptr));
        EXPECT_NEAR(angle, c.share * 1.0f, 1e-4f) << c.rise;
    }
    handler->dragEnded();
}

TEST_F(UniversalInput, DraggedDiceAreSteppedOncePerHandlerRole) {
    auto die = makeTestDie(1);
    root->addChild(die->entity);
    auto dice = listening<RecordingDiceListener>(die->entity);
    dice->pickup = InputDicePickupResult::pickup(die, {die}, nullptr, DicePickUpMode::floatAboveTable);
    handler->dragBegan(die->entity, host::Transform{});
    ASSERT_TRUE(handler->drag());
    coordinator->tick(0.016);
    // Five steps of y += (0.1 - y) x 10 x dt from 0.
    const double expected = 0.1 * (1.0 - std::pow(1.0 - 0.16, 5));
    // Each step leaves 0.84 of the gap, and 0.84 to the fifth is about 0.418, so the die stands
    // near 0.0582. A single step would have left it at 0.016, well outside the tolerance.
    EXPECT_NEAR(die->entity->position().y, expected, 1e-5);
    handler->dragEnded();
    EXPECT_EQ(log->back(), "dice.pickupDropped");
    EXPECT_FALSE(handler->drag());
}

} // namespace
