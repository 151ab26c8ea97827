/*
 * Passes the 3D view's gestures to the coordinator and answers it in the card, piece, pressable
 * and dice roles. A role method asks the listener what the entity means, opens a session unless
 * the answer is a pass, and hands the session back in its result. dragBegan and hovered keep the
 * session they get back, and the role's end callback later clears it by id, so a gesture here
 * often ends by re-entering this object. For that reason several methods work on a local copy of a
 * shared pointer or of the drag. The press flags span one press: dragBegan sets them and
 * pressEnded reads and then clears them.
 */
#include "runner/input/UniversalInputHandler.hpp"

#include "platform/animation/QuaternionMath.hpp"
#include "platform/input/CardInputSessions.hpp"
#include "platform/input/PieceInputSessions.hpp"
#include "platform/input/PressableInputSessions.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/async/MainLoop.hpp"

#include <algorithm>
#include <cmath>

namespace runner {

using namespace platform;

namespace {

// Compares the shared pointers, so it finds the same entity object and not one that merely looks
// alike.
bool contains(const EntityList& entities, const EntityPtr& entity) {
    return std::find(entities.begin(), entities.end(), entity) != entities.end();
}

// Where a held entity goes when the drag moved from D to N: Q = N x inverse(D) x M. It never
// sinks below its height at the start, and it takes the drag's rotation in proportion to how
// far it rose above that height (in full from 0.05 up).
void moveHeldEntity(host::Entity& entity, const host::Transform& start, const host::Transform& initialDrag,
                    const host::Transform& drag) {
    // Applying the change of the drag to the start transform keeps the offset at which the entity
    // was grabbed. With unrotated drags from D = (1, 0, 0) to N = (3, 0, 0), an entity that
    // started at (1.2, 0.1, 0) goes to (3.2, 0.1, 0) and does not jump to the pointer.
    const host::Transform q =
        host::Transform::fromMatrix(drag.matrix() * glm::inverse(initialDrag.matrix()) * start.matrix());
    const float y0 = start.translation.y;
    // Only the height is held back: with y0 = 0.1 and a computed height of 0.08 the entity stays
    // at 0.1 while x and z still follow the drag.
    const host::Vec3 position(q.translation.x, std::max(y0, q.translation.y), q.translation.z);
    host::Quat r = q.rotation;
    // A quaternion and its negative are the same rotation. Taking the one on the start's side
    // makes the blend below turn the short way round.
    if (glm::dot(quatmath::asVec4(start.rotation), quatmath::asVec4(r)) < 0.0f)
        r = -r;
    // From y0 = 0.10, a computed height of 0.12 gives 0.4 of the turn and 0.15 gives all of it. At
    // or below y0 the factor is 0, so the start rotation is kept.
    const float f = std::clamp((q.translation.y - y0) / 0.05f, 0.0f, 1.0f);
    const host::Quat rotation = quatmath::slerp(start.rotation, r, f);
    // The start was read with transform(nullptr), so the result must be written in that same space
    // and not relative to the entity's parent.
    entity.setPosition(position, nullptr);
    entity.setOrientation(rotation, nullptr);
}

// A hover: the listener names what the pointer is over (or passes), the role's session opens on
// it and the listener is told. The session is made with what the role's session takes after the
// listener (its handler, and the input source where it keeps one).
template <class Session, class Listener, class... MadeWith>
HoverResult startHover(const EntityPtr& entity, const std::shared_ptr<Listener>& listener,
                       const CoordinatorPtr& coordinator, MadeWith&&... madeWith) {
    auto answer = listener->hoverResult(entity);
    // The empty result carries no session, so hovered() is left with a null hover_.
    if (answer.kind == InputHoverResult::Kind::pass)
        return {};
    auto session = Session::make(answer.entities, coordinator, listener, std::forward<MadeWith>(madeWith)...);
    listener->hoverStarted(session);
    return {session};
}

// A double press is told to the listener at once, unless it passes.
template <class Listener>
DoublePressResult tellDoublePress(const EntityPtr& entity, const std::shared_ptr<Listener>& listener) {
    auto answer = listener->doublePressResult(entity);
    if (answer.kind == InputDoublePressResult::Kind::pass)
        return DoublePressResult::pass;
    // The listener is told about the entities in its own answer, which need not be just the one
    // that was hit. No session is opened, so nothing has to be ended later.
    listener->doublePressed(answer.entities);
    return DoublePressResult::doublePress;
}

// A card's or a piece's press-up: a selection opens a session, a press is told at once.
template <class Selection, class Listener, class Handler>
PressUpResult pressUpOrSelect(const EntityPtr& entity, const std::shared_ptr<Listener>& listener,
                              const CoordinatorPtr& coordinator, const std::shared_ptr<Handler>& handler) {
    auto answer = listener->pressUpResult(entity);
    switch (answer.kind) {
    case InputPressUpResult::Kind::select: {
        // The handler goes into the session so that its end can be reported to the role that
        // opened it. The listener hears of the selection only once the session exists.
        auto session = Selection::make(answer.entities, coordinator, listener, handler);
        listener->selectionStarted(session);
        return PressUpResult::select(session);
    }
    case InputPressUpResult::Kind::press:
        listener->pressed(answer.entities);
        return PressUpResult::press();
    case InputPressUpResult::Kind::pass:
        break;
    }
    return PressUpResult::pass();
}

} // namespace

// Needs the object to be owned by a shared_ptr already, as make() ensures; shared_from_this throws
// otherwise.
GenericInputHandlers UniversalInputHandler::handlers() {
    auto self = shared_from_this();
    return GenericInputHandlers(self, self, self, self, self);
}

// Gestures

void UniversalInputHandler::pressBegan(const EntityPtr& entity) {
    if (!entity || !coordinator_)
        return;
    coordinator_->pressDown(entity, UniversalInputSource{});
}

// The order matters: the press-up is delivered while pressed sessions are still open, then those
// are cancelled wherever the pointer was released, and a release over empty space clears the
// selections as well.
void UniversalInputHandler::pressEnded(const EntityPtr& entity) {
    if (!coordinator_)
        return;
    auto coordinator = coordinator_; // the calls below may detach this handler
    if (entity) {
        // After a drag, only a release over the entity it began on may still count as a press. If
        // a drag began on A and the listener passed on the pick-up, a release over A is a press-up
        // and one over B is not. A drag that began over nothing leaves a null entity here, which
        // is why the separate flag is needed.
        const bool allowed = !wasDragged_ || draggedDuringPress_ == entity;
        if (allowed && !drag_)
            coordinator->pressUp(entity, UniversalInputSource{});
    }
    coordinator->cancelAllPressedSessions();
    if (!entity)
        coordinator->cancelAllSelectionSessions();
    // Cleared last, so that listeners called above can still read wasDraggedDuringPress().
    wasDragged_ = false;
    draggedDuringPress_.reset();
}

void UniversalInputHandler::doubleTapped(const EntityPtr& entity) {
    // Before loading and during the quit no coordinator is attached: ignored like presses.
    if (!coordinator_) {
        platform::logMessage("Input not enabled", platform::LogCategory::input);
        return;
    }
    if (!entity || drag_)
        return;
    coordinator_->doublePress(entity, UniversalInputSource{});
}

void UniversalInputHandler::dragBegan(const EntityPtr& entity, const host::Transform& dragTransform) {
    if (!coordinator_) {
        platform::logMessage("Input not enabled", platform::LogCategory::input);
        return;
    }
    // Closes the hover before the pick-up opens its own session, and lets the same entity be
    // hovered afresh after the drag.
    endHover();
    auto result = coordinator_->pickup(entity, UniversalInputSource{});
    if (!result.isPass()) {
        Drag drag{result.session, dragTransform, {}};
        // Read after pickup() has returned, so whatever the role did to the entities is included.
        // For cards the lifted height thereby becomes the floor that moveHeldEntity keeps to.
        for (const auto& held : result.session->entities()) {
            drag.initialEntityTransforms[held] = held->transform(nullptr);
        }
        drag_ = std::move(drag);
    }
    // Set even when the pick-up was passed: pressEnded has to know that the pointer travelled,
    // whether or not anything was held.
    wasDragged_ = true;
    draggedDuringPress_ = entity;
}

void UniversalInputHandler::dragChanged(const host::Transform& dragTransform) {
    if (!drag_)
        return;
    const Drag drag = *drag_; // listeners may end the session while it moves
    // Piece listeners get the pointer's own point, without the grab offset, and get it before the
    // entities are moved.
    if (auto piece = std::dynamic_pointer_cast<PiecePickupSession>(drag.session)) {
        if (auto listener = piece->listener())
            listener->pickupMoved(piece, dragTransform.translation);
    }
    // Each move is worked out from the recorded start and not from the last position, so rounding
    // does not build up and dragging back to the first point restores the start.
    for (const auto& entity : drag.session->entities()) {
        auto start = drag.initialEntityTransforms.find(entity);
        if (start == drag.initialEntityTransforms.end())
            break;
        moveHeldEntity(*entity, start->second, drag.initialDragTransform, dragTransform);
    }
}

void UniversalInputHandler::dragEnded() {
    if (!drag_)
        return;
    // The local pointer keeps the session alive while drop() runs, since forgetDrag releases the
    // one in drag_ during that call.
    auto session = drag_->session;
    session->drop(); // comes back through the pick-up-ended roles, which forget the drag
}

void UniversalInputHandler::hovered(const EntityPtr& entity) {
    // Repeated moves over one entity are dropped here, also when its listener passed, so the
    // listener is asked once per arrival. For moves over A, A, B a hover opens on A, the second
    // move does nothing, and the third ends A's hover before asking about B.
    if (!coordinator_ || drag_ || entity == hoveredEntity_)
        return;
    endHover();
    hoveredEntity_ = entity;
    if (entity)
        hover_ = coordinator_->hover(entity, UniversalInputSource{}).session;
}

// False over empty space, while detached and during a drag, which leaves the wheel to the camera.
bool UniversalInputHandler::scrolled(const EntityPtr& entity, float steps) {
    return entity && coordinator_ && !drag_ && coordinator_->scroll(entity, steps);
}

// False for everything while detached, so a double click then counts as one on nothing the game
// listens to.
bool UniversalInputHandler::isInputTarget(const EntityPtr& entity) const {
    return entity && coordinator_ && coordinator_->isListened(entity);
}

void UniversalInputHandler::endHover() {
    hoveredEntity_.reset();
    // The copy outlives the reset that forgetHover makes when end() comes back through the role's
    // hover-ended callback.
    if (auto session = hover_)
        session->end();
    hover_.reset();
}

void UniversalInputHandler::update(double time) {
    if (!drag_)
        return;
    // Only dice are stepped by the tick; a held card or piece moves when dragChanged is called.
    auto dice = std::dynamic_pointer_cast<DicePickupSession>(drag_->session);
    if (!dice)
        return;
    // Time since the pick-up by the main loop's clock, passed on beside the tick's own time.
    const double elapsed = std::abs(host::MainLoop::current().now() - dice->startTime());
    diceMover_.move(dice->entities(), dice->dicePositions(), dice->leaderIndex(), false, dice->assets().get(),
                    dice->pickUpMode(), time, elapsed);
}

// The id check lets a late end of an earlier session leave a newer drag alone. Once the drag is
// forgotten, further dragChanged and dragEnded calls do nothing, even if the button is still down.
void UniversalInputHandler::forgetDrag(const host::UUID& sessionId) {
    if (drag_ && drag_->session->id() == sessionId)
        drag_.reset();
}

// hoveredEntity_ is kept on purpose of the check in hovered(): if a session ends by itself, the
// pointer has to leave the entity before a new hover opens on it.
void UniversalInputHandler::forgetHover(const host::UUID& sessionId) {
    if (hover_ && hover_->id() == sessionId)
        hover_.reset();
}

void UniversalInputHandler::forgetDiceSelection(const host::UUID& sessionId) {
    std::erase_if(diceSelectSessions_, [&](const auto& session) { return session->id() == sessionId; });
}

// Card role

HoverResult UniversalInputHandler::hover(const EntityPtr& entity,
                                         const std::shared_ptr<CardInputListener>& listener,
                                         const CoordinatorPtr& coordinator, const InputSource& source) {
    return startHover<CardHoverSessionImpl>(entity, listener, coordinator, as<CardInputHandler>(), source);
}

PickupResult UniversalInputHandler::pickup(const EntityPtr& entity,
                                           const std::shared_ptr<CardInputListener>& listener,
                                           const CoordinatorPtr& coordinator, const InputSource& source) {
    auto answer = listener->pickupResult(entity);
    if (answer.kind == CardInputPickupResult::Kind::pass)
        return {};
    // Made before the lift below, while the cards still lie where they were picked up.
    auto session = CardPickupSessionImpl::make(answer.entities, coordinator, listener, as<CardInputHandler>(),
                                               host::Vec3(0.0f), answer.groundY, source);
    // Picked cards rise a little, before the drag records where they start.
    for (const auto& card : answer.entities)
        card->setPosition(card->position() + host::Vec3(0.0f, 0.025f, 0.0f));
    // The listener sees the cards already raised. The returned session is the one dragBegan stores
    // in drag_.
    listener->pickupStarted(session);
    return {session};
}

PressUpResult UniversalInputHandler::pressUp(const EntityPtr& entity,
                                             const std::shared_ptr<CardInputListener>& listener,
                                             const CoordinatorPtr& coordinator, const InputSource&) {
    // The card selection is not recorded here, and its selectionEnded is empty; only dice
    // selections are kept in a list.
    return pressUpOrSelect<CardSelectionSession>(entity, listener, coordinator, as<CardInputHandler>());
}

DoublePressResult UniversalInputHandler::doublePress(const EntityPtr& entity,
                                                     const std::shared_ptr<CardInputListener>& listener,
                                                     const CoordinatorPtr&, const InputSource&) {
    return tellDoublePress(entity, listener);
}

void UniversalInputHandler::hoverEnded(const std::shared_ptr<CardHoverSessionImpl>& s) {
    forgetHover(s->id());
}
// Reached from dragEnded through drop(), and equally when the session ends for another reason.
void UniversalInputHandler::pickupEnded(const std::shared_ptr<CardPickupSessionImpl>& s) {
    forgetDrag(s->id());
}

// Piece role

HoverResult UniversalInputHandler::hover(const EntityPtr& entity,
                                         const std::shared_ptr<PieceInputListener>& listener,
                                         const CoordinatorPtr& coordinator, const InputSource& source) {
    return startHover<PieceHoverSessionImpl>(entity, listener, coordinator, as<PieceInputHandler>(), source);
}

void UniversalInputHandler::hoverEnded(const std::shared_ptr<PieceHoverSessionImpl>& s) {
    forgetHover(s->id());
}

PickupResult UniversalInputHandler::pickup(const EntityPtr& entity,
                                           const std::shared_ptr<PieceInputListener>& listener,
                                           const CoordinatorPtr& coordinator, const InputSource&) {
    auto answer = listener->pickupResult(entity);
    if (answer.kind == InputPickupResult::Kind::pass)
        return {};
    // Unlike cards, pieces are not raised, so the height they rest at is the lowest they can be
    // dragged to.
    auto session = PiecePickupSession::make(answer.entities, coordinator, listener, as<PieceInputHandler>());
    listener->pickupStarted(session);
    return {session};
}

void UniversalInputHandler::pickupEnded(const std::shared_ptr<PiecePickupSession>& s) {
    forgetDrag(s->id());
}

PressUpResult UniversalInputHandler::pressUp(const EntityPtr& entity,
                                             const std::shared_ptr<PieceInputListener>& listener,
                                             const CoordinatorPtr& coordinator, const InputSource&) {
    return pressUpOrSelect<PieceSelectionSession>(entity, listener, coordinator, as<PieceInputHandler>());
}

// Pressable role

HoverResult UniversalInputHandler::hover(const EntityPtr& entity,
                                         const std::shared_ptr<PressableInputListener>& listener,
                                         const CoordinatorPtr& coordinator, const InputSource&) {
    return startHover<PressableHoverSession>(entity, listener, coordinator, as<PressableInputHandler>());
}

PressDownResult UniversalInputHandler::pressDown(const EntityPtr& entity,
                                                 const std::shared_ptr<PressableInputListener>& listener,
                                                 const CoordinatorPtr& coordinator, const InputSource&) {
    auto answer = listener->pressDownResult(entity);
    if (answer.kind == InputPressDownResult::Kind::pass)
        return {};
    // The session is not stored in this object; pressEnded closes it by having the coordinator
    // cancel all pressed sessions.
    auto session =
        PressablePressedSession::make(answer.entities, listener, coordinator, as<PressableInputHandler>());
    listener->pressedDownPressable(answer.entities);
    return {session};
}

PressUpResult UniversalInputHandler::pressUp(const EntityPtr& entity,
                                             const std::shared_ptr<PressableInputListener>& listener,
                                             const CoordinatorPtr&, const InputSource&) {
    // A pressable never opens a selection: select counts as a press.
    auto answer = listener->pressUpResult(entity);
    if (answer.kind == InputPressUpResult::Kind::pass)
        return PressUpResult::pass();
    listener->pressedUpPressable(answer.entities);
    return PressUpResult::press();
}

DoublePressResult UniversalInputHandler::doublePress(const EntityPtr& entity,
                                                     const std::shared_ptr<PressableInputListener>& listener,
                                                     const CoordinatorPtr&, const InputSource&) {
    return tellDoublePress(entity, listener);
}

void UniversalInputHandler::hoverEnded(const std::shared_ptr<PressableHoverSession>& s) {
    forgetHover(s->id());
}

// Dice role

HoverResult UniversalInputHandler::hover(const EntityPtr& entity,
                                         const std::shared_ptr<DiceInputListener>& listener,
                                         const CoordinatorPtr& coordinator, const InputSource& source) {
    return startHover<DiceHoverSessionImpl>(entity, listener, coordinator, as<DiceInputHandler>(), source);
}

PickupResult UniversalInputHandler::pickup(const EntityPtr& entity,
                                           const std::shared_ptr<DiceInputListener>& listener,
                                           const CoordinatorPtr& coordinator, const InputSource& source) {
    auto answer = listener->dicePickupResult(entity);
    if (answer.kind == InputDicePickupResult::Kind::pass)
        return {};
    // The leader, assets and pick-up mode travel in the session, and update() reads them back from
    // it at each step.
    auto session = DicePickupSessionImpl::make(answer.dice, answer.leader, answer.assets, answer.pickUpMode,
                                               coordinator, listener, as<DiceInputHandler>(), source);
    listener->pickupStarted(session);
    return {session};
}

PressUpResult UniversalInputHandler::pressUp(const EntityPtr& entity,
                                             const std::shared_ptr<DiceInputListener>& listener,
                                             const CoordinatorPtr& coordinator, const InputSource&) {
    // A second press on a selected die deselects it.
    std::vector<std::shared_ptr<DiceSelectSession>> selected;
    // Matches are gathered first because cancel() comes back through selectionCancelled, which
    // erases from diceSelectSessions_ and would invalidate this loop.
    for (const auto& session : diceSelectSessions_) {
        if (contains(session->entities(), entity))
            selected.push_back(session);
    }
    if (!selected.empty()) {
        for (const auto& session : selected)
            session->cancel();
        // Deselecting uses up the press, so the listener is not asked. If A and B were selected in
        // one session, pressing A cancels that session and B is deselected too.
        return PressUpResult::press();
    }
    auto answer = listener->pressUpResult(entity);
    // Dice know only selection here: an answer of press is treated as a pass, where a card or
    // piece would be told of it.
    if (answer.kind != InputPressUpResult::Kind::select)
        return PressUpResult::pass();
    auto session = DiceSelectSession::make(answer.entities, coordinator, listener, as<DiceInputHandler>());
    // Recorded before the listener is told, so that a listener which cancels the selection at once
    // still has it removed from the list.
    diceSelectSessions_.push_back(session);
    listener->selectionStarted(session);
    return PressUpResult::select(session);
}

// Dropped and cancelled dice end the same way for this handler: the drag is forgotten and the
// mover stops stepping them.
void UniversalInputHandler::pickupDropped(const std::shared_ptr<DicePickupSessionImpl>& s) {
    forgetDrag(s->id());
}
void UniversalInputHandler::pickupCancelled(const std::shared_ptr<DicePickupSessionImpl>& s) {
    forgetDrag(s->id());
}
void UniversalInputHandler::hoverCancelled(const std::shared_ptr<DiceHoverSessionImpl>& s) {
    forgetHover(s->id());
}
void UniversalInputHandler::hoverEnded(const std::shared_ptr<DiceHoverSessionImpl>& s) {
    forgetHover(s->id());
}

// After this the dice are no longer found by pressUp, so the next press asks the listener again.
void UniversalInputHandler::selectionDropped(const std::shared_ptr<DiceSelectSession>& s) {
    forgetDiceSelection(s->id());
}
void UniversalInputHandler::selectionCancelled(const std::shared_ptr<DiceSelectSession>& s) {
    forgetDiceSelection(s->id());
}

} // namespace runner
