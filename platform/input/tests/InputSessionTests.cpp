/*
 * Checks whom a session tells when it ends, and in what order. The recording coordinator, handler
 * and listeners append a name to one shared log, so a comparison with the expected list catches a
 * missing call, an extra one or a wrong order across all three partners. The tests also cover
 * ending a session twice, ending it after its partners are gone, and how a dice pick-up finds its
 * leader.
 */
#include "platform/input/tests/RecordingInput.hpp"
#include "platform/input/tests/RecordingInputCoordinator.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Records the end calls sessions make on their coordinator.
struct RecordingCoordinator : RecordingInputCoordinator {
    // The log is a shared handle, so lines written here land in the same list that the handler and
    // the test see. Inside the parentheses the name means the parameter, outside them the member.
    explicit RecordingCoordinator(CallLog log) : log(std::move(log)) {}
    CallLog log;
    void endHoverSession(const std::shared_ptr<HoverSession>&) override {
        log->push_back("coordinator.endHover");
    }
    void endPickupSession(const std::shared_ptr<PickupSession>&) override {
        log->push_back("coordinator.endPickup");
    }
    void endSelectionSession(const std::shared_ptr<SelectionSession>&) override {
        log->push_back("coordinator.endSelection");
    }
    void endPressedSession(const std::shared_ptr<PressedSession>&) override {
        log->push_back("coordinator.endPressed");
    }
};

// Records the ended calls of every handler role; opens nothing.
struct RecordingHandler : CardInputHandler, PieceInputHandler, PressableInputHandler, DiceInputHandler {
    explicit RecordingHandler(CallLog log) : log(std::move(log)) {}
    CallLog log;
    // The overloads of one name differ in the listener type, which lets a single object play the
    // card, piece, pressable and dice roles. An empty result means that no session was opened; the
    // tests make their sessions directly.
    HoverResult hover(const EntityPtr&, const std::shared_ptr<CardInputListener>&, const CoordinatorPtr&,
                      const InputSource&) override {
        return {};
    }
    PickupResult pickup(const EntityPtr&, const std::shared_ptr<CardInputListener>&, const CoordinatorPtr&,
                        const InputSource&) override {
        return {};
    }
    PressUpResult pressUp(const EntityPtr&, const std::shared_ptr<CardInputListener>&, const CoordinatorPtr&,
                          const InputSource&) override {
        return {};
    }
    DoublePressResult doublePress(const EntityPtr&, const std::shared_ptr<CardInputListener>&,
                                  const CoordinatorPtr&, const InputSource&) override {
        return DoublePressResult::pass;
    }
    // Hover, pick-up and selection each have one ended call for cards, so the log can't tell a
    // drop from a cancel at the handler; the listener's entry shows which it was.
    void hoverEnded(const std::shared_ptr<CardHoverSessionImpl>&) override {
        log->push_back("handler.hoverEnded");
    }
    void pickupEnded(const std::shared_ptr<CardPickupSessionImpl>&) override {
        log->push_back("handler.pickupEnded");
    }
    void selectionEnded(const std::shared_ptr<CardSelectionSession>&) override {
        log->push_back("handler.selectionEnded");
    }
    HoverResult hover(const EntityPtr&, const std::shared_ptr<PieceInputListener>&, const CoordinatorPtr&,
                      const InputSource&) override {
        return {};
    }
    void hoverEnded(const std::shared_ptr<PieceHoverSessionImpl>&) override {
        log->push_back("handler.hoverEnded");
    }
    PickupResult pickup(const EntityPtr&, const std::shared_ptr<PieceInputListener>&, const CoordinatorPtr&,
                        const InputSource&) override {
        return {};
    }
    void pickupEnded(const std::shared_ptr<PiecePickupSession>&) override {
        log->push_back("handler.pickupEnded");
    }
    PressUpResult pressUp(const EntityPtr&, const std::shared_ptr<PieceInputListener>&, const CoordinatorPtr&,
                          const InputSource&) override {
        return {};
    }
    void selectionEnded(const std::shared_ptr<PieceSelectionSession>&) override {
        log->push_back("handler.selectionEnded");
    }
    HoverResult hover(const EntityPtr&, const std::shared_ptr<PressableInputListener>&, const CoordinatorPtr&,
                      const InputSource&) override {
        return {};
    }
    PressDownResult pressDown(const EntityPtr&, const std::shared_ptr<PressableInputListener>&,
                              const CoordinatorPtr&, const InputSource&) override {
        return {};
    }
    PressUpResult pressUp(const EntityPtr&, const std::shared_ptr<PressableInputListener>&,
                          const CoordinatorPtr&, const InputSource&) override {
        return {};
    }
    DoublePressResult doublePress(const EntityPtr&, const std::shared_ptr<PressableInputListener>&,
                                  const CoordinatorPtr&, const InputSource&) override {
        return DoublePressResult::pass;
    }
    void hoverEnded(const std::shared_ptr<PressableHoverSession>&) override {
        log->push_back("handler.hoverEnded");
    }
    // Pressed sessions reach the handler through this call after both the listener and the
    // coordinator have been told.
    void pressedEnded(const std::shared_ptr<PressablePressedSession>&) override {
        log->push_back("handler.pressedEnded");
    }
    HoverResult hover(const EntityPtr&, const std::shared_ptr<DiceInputListener>&, const CoordinatorPtr&,
                      const InputSource&) override {
        return {};
    }
    PickupResult pickup(const EntityPtr&, const std::shared_ptr<DiceInputListener>&, const CoordinatorPtr&,
                        const InputSource&) override {
        return {};
    }
    PressUpResult pressUp(const EntityPtr&, const std::shared_ptr<DiceInputListener>&, const CoordinatorPtr&,
                          const InputSource&) override {
        return {};
    }
    // Dice differ from cards and pieces here: the handler hears drops and cancels as separate
    // calls, so the log shows the outcome at the handler as well.
    void pickupDropped(const std::shared_ptr<DicePickupSessionImpl>&) override {
        log->push_back("handler.pickupDropped");
    }
    void pickupCancelled(const std::shared_ptr<DicePickupSessionImpl>&) override {
        log->push_back("handler.pickupCancelled");
    }
    void hoverCancelled(const std::shared_ptr<DiceHoverSessionImpl>&) override {
        log->push_back("handler.hoverCancelled");
    }
    void hoverEnded(const std::shared_ptr<DiceHoverSessionImpl>&) override {
        log->push_back("handler.hoverEnded");
    }
    void selectionDropped(const std::shared_ptr<DiceSelectSession>&) override {
        log->push_back("handler.selectionDropped");
    }
    void selectionCancelled(const std::shared_ptr<DiceSelectSession>&) override {
        log->push_back("handler.selectionCancelled");
    }
    // Writes nothing to the log, so updates could never disturb an expected order.
    void update(double) override {}
};

using Log = std::vector<std::string>;

// Members are built in the order they are declared, so the log has to stand before the coordinator
// and the handler, which take it. The loop comes first and is therefore destroyed after all the
// others.
struct SessionFixture : ::testing::Test {
    host::TestMainLoop loop;
    CallLog log = makeLog();
    // The fixture holds the owning references to the coordinator and the handler, since sessions
    // keep only weak ones. Resetting these members is how a test makes a partner disappear.
    std::shared_ptr<RecordingCoordinator> coordinator = std::make_shared<RecordingCoordinator>(log);
    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>(log);
    EntityList pieces{host::Entity::make("a"), host::Entity::make("b")};

    std::shared_ptr<Dice> die(std::int64_t id) { return makeTestDie(id); }
};

TEST_F(SessionFixture, EachSessionEndsInItsOwnOrder) {
    // The listeners are kept in local variables until the loop below is done. A session holds its
    // listener weakly, so one passed as a temporary would be gone before the ending and its entry
    // would be missing from the log.
    auto piece = std::make_shared<RecordingPieceListener>(log);
    auto card = std::make_shared<RecordingCardListener>(log);
    auto pressable = std::make_shared<RecordingPressableListener>(log);
    auto dice = std::make_shared<RecordingDiceListener>(log);
    std::vector<std::shared_ptr<Dice>> held{die(1), die(2)};

    struct Case {
        std::string name;
        // Makes the session and ends it in one go, when the loop calls it and not while the table
        // is built. The temporary pointer keeps the session alive until the ending call returns.
        std::function<void()> end;
        Log expected;
    };
    // Most rows follow the common order of coordinator, handler, listener. The exceptions carry
    // their rule in the name: a pressed cancel starts with the listener, and a dice pick-up drop
    // puts the listener before the handler, while a dice selection keeps to the common order.
    const std::vector<Case> cases = {
        {"piece pick-up drop",
         [&] { PiecePickupSession::make(pieces, coordinator, piece, handler)->drop(); },
         {"coordinator.endPickup", "handler.pickupEnded", "piece.pickupDropped"}},
        {"piece selection cancel",
         [&] { PieceSelectionSession::make(pieces, coordinator, piece, handler)->cancel(); },
         {"coordinator.endSelection", "handler.selectionEnded", "piece.selectionCancelled"}},
        {"piece hover end",
         [&] { PieceHoverSessionImpl::make(pieces, coordinator, piece, handler, {})->end(); },
         {"coordinator.endHover", "handler.hoverEnded", "piece.hoverEnded"}},
        {"card pick-up cancel",
         [&] {
             CardPickupSessionImpl::make(pieces, coordinator, card, handler, host::Vec3(0), 0.1f, {})
                 ->cancel();
         },
         {"coordinator.endPickup", "handler.pickupEnded", "card.pickupCancelled"}},
        {"card selection drop",
         [&] { CardSelectionSession::make(pieces, coordinator, card, handler)->drop(); },
         {"coordinator.endSelection", "handler.selectionEnded", "card.selectionDropped"}},
        {"pressed cancel tells the listener first",
         [&] { PressablePressedSession::make(pieces, pressable, coordinator, handler)->cancel(); },
         {"pressable.pressCancelled", "coordinator.endPressed", "handler.pressedEnded"}},
        {"pressable hover end",
         [&] { PressableHoverSession::make(pieces, coordinator, pressable, handler)->end(); },
         {"coordinator.endHover", "handler.hoverEnded", "pressable.hoverEnded"}},
        {"dice pick-up drop tells the listener before the handler",
         [&] {
             // A dice pick-up takes the dice themselves and a leader, not an entity list, and gets
             // its entities from the dice.
             DicePickupSessionImpl::make(held, held[0], nullptr, DicePickUpMode::holdAtPoint, coordinator,
                                         dice, handler, {})
                 ->drop();
         },
         {"coordinator.endPickup", "dice.pickupDropped", "handler.pickupDropped"}},
        {"dice selection cancel tells the handler before the listener",
         [&] { DiceSelectSession::make(pieces, coordinator, dice, handler)->cancel(); },
         {"coordinator.endSelection", "handler.selectionCancelled", "dice.selectionCancelled"}},
    };
    for (const auto& c : cases) {
        // Cleared before the session is made, so anything logged while making it would fail the
        // case too.
        log->clear();
        c.end();
        // The name is printed on failure, as the rows share this one check.
        EXPECT_EQ(*log, c.expected) << c.name;
    }
}

TEST_F(SessionFixture, EndingTwiceRepeatsEveryCall) {
    auto piece = std::make_shared<RecordingPieceListener>(log);
    auto session = PiecePickupSession::make(pieces, coordinator, piece, handler);
    // Copying the pointer gives a second owner of the same session, not a second session.
    auto copy = session;
    session->cancel();
    // A session doesn't remember that it has ended, so the second cancel tells all three partners
    // again. Whoever holds a session has to end it just once.
    copy->cancel();
    EXPECT_EQ(*log, (Log{"coordinator.endPickup", "handler.pickupEnded", "piece.pickupCancelled",
                         "coordinator.endPickup", "handler.pickupEnded", "piece.pickupCancelled"}));
}

TEST_F(SessionFixture, SessionsOutliveTheirCoordinatorAndHandlerWithoutCalls) {
    auto piece = std::make_shared<RecordingPieceListener>(log);
    auto session = PiecePickupSession::make(pieces, coordinator, piece, handler);
    // From here the session's weak references to both partners lock to null. Their calls are
    // skipped, and the ending still reaches the listener, which this test keeps alive.
    coordinator.reset();
    handler.reset();
    session->drop();
    EXPECT_EQ(*log, (Log{"piece.pickupDropped"}));
}

TEST_F(SessionFixture, DicePickupChoosesTheFirstDieEqualToTheLeader) {
    auto dice = std::make_shared<RecordingDiceListener>(log);
    // Dice are equal by identifier, so the last two match each other although they are separate
    // objects with separate entities.
    std::vector<std::shared_ptr<Dice>> held{die(4), die(7), die(7)};
    auto make = [&](const std::shared_ptr<Dice>& leader) {
        return DicePickupSessionImpl::make(held, leader, nullptr, DicePickUpMode::floatAboveTable,
                                           coordinator, dice, handler, {});
    };
    // The leader passed here is a new die, not one of those held. It is found by its identifier 7,
    // and the search stops at index 1, the first of the two matches.
    EXPECT_EQ(make(die(7))->leaderIndex(), 1);
    // With no match the index falls back to 0, so it still points at a held die and can be used
    // without a check for -1.
    EXPECT_EQ(make(die(99))->leaderIndex(), 0) << "a leader among none of the dice";
    auto session = make(held[2]);
    // Stops the test if the list is short, because the next line reads its third element.
    ASSERT_EQ(session->entities().size(), 3u);
    EXPECT_EQ(session->entities()[2], held[2]->entity);
    // Entities and tracked positions keep the order of the held dice, so one index, such as
    // leaderIndex, names the same die in both lists. The position is the die's own, so updates to
    // the die are seen through the session.
    EXPECT_EQ(session->dicePositions()[1], held[1]->trackedPosition);
}

// The listener inside is left out of the text, which is why the parentheses stay empty for each of
// the four kinds.
TEST(InputHandlerTypeTests, DebugDescriptionNamesTheCaseOnly) {
    auto log = makeLog();
    EXPECT_EQ(InputHandlerType::piece(std::make_shared<RecordingPieceListener>(log)).debugDescription(),
              ".piece()");
    EXPECT_EQ(InputHandlerType::card(std::make_shared<RecordingCardListener>(log)).debugDescription(),
              ".card()");
    EXPECT_EQ(
        InputHandlerType::pressable(std::make_shared<RecordingPressableListener>(log)).debugDescription(),
        ".pressable()");
    EXPECT_EQ(InputHandlerType::dice(std::make_shared<RecordingDiceListener>(log)).debugDescription(),
              ".dice()");
}

} // namespace
