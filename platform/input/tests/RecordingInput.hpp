/*
 * Test doubles for four kinds of input listener, plus builders for the entities they are asked
 * about. A test makes one log, hands it to several listeners, presets the answers in their public
 * fields and then drives the input code. Events append a fixed string to the log; queries return
 * the preset answer and, apart from the hover queries, append one too. Because the log is held by
 * shared pointer, the test and its listeners see one vector, and entries from different listeners
 * stand in call order.
 */
#pragma once

// Recording listeners, coordinator and handler for input tests: every call is written to one
// shared log as "<who>.<call>", so a test can compare the order of calls across objects.

#include "platform/input/CardInputSessions.hpp"
#include "platform/input/DiceInputSessions.hpp"
#include "platform/input/InputHandlers.hpp"
#include "platform/input/PieceInputSessions.hpp"
#include "platform/input/PressableInputSessions.hpp"

#include "host/scene/CollisionComponent.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

using CallLog = std::shared_ptr<std::vector<std::string>>;
// Starts empty and non-null. The listeners push through the pointer without a check, so one built
// with a null log would crash on its first logged call.
inline CallLog makeLog() {
    return std::make_shared<std::vector<std::string>>();
}

// Besides logging, this listener keeps the sessions, positions and last entity it was given, so a
// test can look at them or use them afterwards.
struct RecordingPieceListener : PieceInputListener {
    // Inside the initializer, `log` in the parentheses is the parameter and not the field. The
    // pointer is taken by value, so a test that passes its own named log still holds it for
    // reading.
    explicit RecordingPieceListener(CallLog log) : log(std::move(log)) {}
    CallLog log;
    // Answers are read at the moment of each query, so a test may change a field between two calls
    // and the next query returns the new value.
    InputHoverResult hover = InputHoverResult::pass();
    InputPressUpResult pressUp = InputPressUpResult::pass();
    InputPickupResult pickup = InputPickupResult::pass();
    // Sessions in the order they started. These shared pointers keep a session alive after it has
    // ended, so a test that checks when one is released must clear the vector first.
    std::vector<std::shared_ptr<PiecePickupSession>> pickups;
    std::vector<std::shared_ptr<PieceSelectionSession>> selections;
    // One position per "piece.pickupMoved" entry, in call order. The session is not stored with
    // it, so the moves of two pickups end up mixed in one list.
    std::vector<host::Vec3> moves;
    // Null until the first press-up or pickup query, then overwritten by each later one. Hover
    // queries and events leave it alone.
    EntityPtr lastQueried;

    // Adds no log entry, so an expected log must not list hover queries, only hoverStarted and
    // hoverEnded.
    InputHoverResult hoverResult(const EntityPtr&) override { return hover; }
    InputPressUpResult pressUpResult(const EntityPtr& e) override {
        log->push_back("piece.pressUpResult");
        lastQueried = e;
        return pressUp;
    }
    InputPickupResult pickupResult(const EntityPtr& e) override {
        log->push_back("piece.pickupResult");
        lastQueried = e;
        return pickup;
    }
    void hoverStarted(const std::shared_ptr<PieceHoverSession>&) override {
        log->push_back("piece.hoverStarted");
    }
    void hoverEnded(const std::shared_ptr<PieceHoverSession>&) override {
        log->push_back("piece.hoverEnded");
    }
    void pickupStarted(const std::shared_ptr<PiecePickupSession>& s) override {
        log->push_back("piece.pickupStarted");
        pickups.push_back(s);
    }
    void pickupMoved(const std::shared_ptr<PiecePickupSession>&, const host::Vec3& p) override {
        log->push_back("piece.pickupMoved");
        moves.push_back(p);
    }
    // The session stays in `pickups` after a cancel or a drop, so the size of that vector counts
    // pickups started, not those still open.
    void pickupCancelled(const std::shared_ptr<PiecePickupSession>&) override {
        log->push_back("piece.pickupCancelled");
    }
    void pickupDropped(const std::shared_ptr<PiecePickupSession>&) override {
        log->push_back("piece.pickupDropped");
    }
    // The entity list is not recorded: a press of one piece and a press of three both give a
    // single identical entry.
    void pressed(const EntityList&) override { log->push_back("piece.pressed"); }
    void selectionStarted(const std::shared_ptr<PieceSelectionSession>& s) override {
        log->push_back("piece.selectionStarted");
        selections.push_back(s);
    }
    void selectionCancelled(const std::shared_ptr<PieceSelectionSession>&) override {
        log->push_back("piece.selectionCancelled");
    }
    void selectionDropped(const std::shared_ptr<PieceSelectionSession>&) override {
        log->push_back("piece.selectionDropped");
    }
};

// Keeps no sessions or entities, so a test can check only which card calls came and in what order.
struct RecordingCardListener : CardInputListener {
    explicit RecordingCardListener(CallLog log) : log(std::move(log)) {}
    CallLog log;
    InputPressUpResult pressUp = InputPressUpResult::pass();
    InputDoublePressResult doublePress = InputDoublePressResult::pass();
    CardInputPickupResult pickup = CardInputPickupResult::pass();

    InputPressUpResult pressUpResult(const EntityPtr&) override {
        log->push_back("card.pressUpResult");
        return pressUp;
    }
    InputDoublePressResult doublePressResult(const EntityPtr&) override {
        log->push_back("card.doublePressResult");
        return doublePress;
    }
    CardInputPickupResult pickupResult(const EntityPtr&) override {
        log->push_back("card.pickupResult");
        return pickup;
    }
    void pickupStarted(const std::shared_ptr<CardPickupSession>&) override {
        log->push_back("card.pickupStarted");
    }
    void pickupCancelled(const std::shared_ptr<CardPickupSession>&) override {
        log->push_back("card.pickupCancelled");
    }
    void pickupDropped(const std::shared_ptr<CardPickupSession>&) override {
        log->push_back("card.pickupDropped");
    }
    void pressed(const EntityList&) override { log->push_back("card.pressed"); }
    // The event's entry differs from the query's: "card.doublePressResult" is the question,
    // "card.doublePressed" the action that may follow.
    void doublePressed(const EntityList&) override { log->push_back("card.doublePressed"); }
    void selectionStarted(const std::shared_ptr<CardSelectionSession>&) override {
        log->push_back("card.selectionStarted");
    }
    void selectionCancelled(const std::shared_ptr<CardSelectionSession>&) override {
        log->push_back("card.selectionCancelled");
    }
    void selectionDropped(const std::shared_ptr<CardSelectionSession>&) override {
        log->push_back("card.selectionDropped");
    }
};

// Press-down and press-up have separate answers. For example, RecordingInputCoordinator::click
// with both set to press logs pressDownResult, pressedDownPressable, pressUpResult,
// pressedUpPressable; if the press-down answer is of another kind, it stops after the first entry.
struct RecordingPressableListener : PressableInputListener {
    explicit RecordingPressableListener(CallLog log) : log(std::move(log)) {}
    CallLog log;
    InputHoverResult hover = InputHoverResult::pass();
    InputPressUpResult pressUp = InputPressUpResult::pass();
    InputPressDownResult pressDown = InputPressDownResult::pass();
    InputDoublePressResult doublePress = InputDoublePressResult::pass();

    InputHoverResult hoverResult(const EntityPtr&) override { return hover; }
    InputPressUpResult pressUpResult(const EntityPtr&) override {
        log->push_back("pressable.pressUpResult");
        return pressUp;
    }
    InputPressDownResult pressDownResult(const EntityPtr&) override {
        log->push_back("pressable.pressDownResult");
        return pressDown;
    }
    InputDoublePressResult doublePressResult(const EntityPtr&) override {
        log->push_back("pressable.doublePressResult");
        return doublePress;
    }
    void hoverStarted(const std::shared_ptr<PressableHoverSession>&) override {
        log->push_back("pressable.hoverStarted");
    }
    void hoverEnded(const std::shared_ptr<PressableHoverSession>&) override {
        log->push_back("pressable.hoverEnded");
    }
    void pressCancelled(const std::shared_ptr<PressablePressedSession>&) override {
        log->push_back("pressable.pressCancelled");
    }
    void pressedUpPressable(const EntityList&) override { log->push_back("pressable.pressedUpPressable"); }
    void pressedDownPressable(const EntityList&) override {
        log->push_back("pressable.pressedDownPressable");
    }
    void doublePressed(const EntityList&) override { log->push_back("pressable.doublePressed"); }
};

// The pickup query is logged as "dice.dicePickupResult", while pieces and cards use "pickupResult"
// after their prefix.
struct RecordingDiceListener : DiceInputListener {
    explicit RecordingDiceListener(CallLog log) : log(std::move(log)) {}
    CallLog log;
    InputHoverResult hover = InputHoverResult::pass();
    InputDicePickupResult pickup = InputDicePickupResult::pass();
    InputPressUpResult pressUp = InputPressUpResult::pass();

    InputHoverResult hoverResult(const EntityPtr&) override { return hover; }
    InputDicePickupResult dicePickupResult(const EntityPtr&) override {
        log->push_back("dice.dicePickupResult");
        return pickup;
    }
    InputPressUpResult pressUpResult(const EntityPtr&) override {
        log->push_back("dice.pressUpResult");
        return pressUp;
    }
    void pickupStarted(const std::shared_ptr<DicePickupSession>&) override {
        log->push_back("dice.pickupStarted");
    }
    void pickupDropped(const std::shared_ptr<DicePickupSession>&) override {
        log->push_back("dice.pickupDropped");
    }
    void pickupCancelled(const std::shared_ptr<DicePickupSession>&) override {
        log->push_back("dice.pickupCancelled");
    }
    void hoverStarted(const std::shared_ptr<DiceHoverSession>&) override {
        log->push_back("dice.hoverStarted");
    }
    void hoverEnded(const std::shared_ptr<DiceHoverSession>&) override { log->push_back("dice.hoverEnded"); }
    void selectionStarted(const std::shared_ptr<DiceSelectSession>&) override {
        log->push_back("dice.selectionStarted");
    }
    void selectionDropped(const std::shared_ptr<DiceSelectSession>&) override {
        log->push_back("dice.selectionDropped");
    }
    void selectionCancelled(const std::shared_ptr<DiceSelectSession>&) override {
        log->push_back("dice.selectionCancelled");
    }
};

// A die whose model has the "*/RootNode/*" layout with seven face parts (index 0 untouched).
inline std::shared_ptr<Dice> makeTestDie(std::int64_t networkId, const std::string& partsName = "Parts") {
    // Scene fills the first wildcard and the parts node the last, giving Scene/RootNode/Parts by
    // default. Another `partsName` changes only that last name.
    auto model = host::Entity::make("die model");
    auto scene = host::Entity::make("Scene");
    auto rootNode = host::Entity::make("RootNode");
    auto parts = host::Entity::make(partsName);
    model->addChild(scene);
    scene->addChild(rootNode);
    rootNode->addChild(parts);
    // Children are added in index order, face0 to face6, so each name matches its position.
    for (int i = 0; i < 7; ++i)
        parts->addChild(host::Entity::make("face" + std::to_string(i)));
    return Dice::make(networkId, model, host::Entity::make("lock"), host::Vec3(0.03696f));
}

// An entity that ray casts and the coordinator accept: a 2 cm box collider.
inline EntityPtr collidable(const std::string& name, host::Vec3 position = host::Vec3(0.0f)) {
    // Without a position the entity sits at the origin, so two made that way overlap; give each
    // its own when a ray should meet just one.
    auto entity = host::Entity::make(name);
    host::CollisionComponent collision;
    collision.shapes.push_back(host::ShapeResource::generateBox(host::Vec3(0.02f)));
    entity->set(collision);
    entity->setPosition(position);
    return entity;
}

} // namespace platform::testing
