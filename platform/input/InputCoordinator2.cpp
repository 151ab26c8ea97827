/*
 * Routes each touch to the handler for the kind of entity touched and keeps track of the sessions
 * that result. A touched collision entity is first mapped to its model, whose registered type then
 * selects the handler and supplies the listener. Sessions that a handler returns are stored in a
 * list per kind and announced to the in-between handler; the end methods take them out again and
 * announce the end. The entity transformer, which may be absent, prepares entities for input and
 * is told on each update which of them may receive it. Separately, a single press stream lets a
 * coroutine wait for a tap on one of a given set of entities.
 */
#include "platform/input/InputCoordinator2.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/async/Cancellation.hpp"
#include "host/scene/CollisionComponent.hpp"

#include <algorithm>

namespace platform {

namespace {

template <class Session>
void removeById(std::vector<std::shared_ptr<Session>>& sessions, const host::UUID& id) {
    // An id that is no longer in the list is simply ignored, so removing a session twice does no
    // harm.
    std::erase_if(sessions, [&](const auto& s) { return s->id() == id; });
}

bool contains(const EntityList& entities, const EntityPtr& entity) {
    return std::find(entities.begin(), entities.end(), entity) != entities.end();
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
// Holding the coordinator weakly keeps a pending wait from prolonging its life; if it is gone by
// the end, there is nothing to restore and the answer is null.
host::Task<EntityPtr> awaitPress(std::weak_ptr<InputCoordinator2> weakCoordinator,
                                 std::shared_ptr<AsyncEventsStream<EntityPtr>> stream,
                                 std::unordered_set<EntityPtr> entities) {
    {
        auto events = stream->events();
        while (auto entity = co_await events.next()) {
            // A press on some other entity is used up and the wait goes on.
            if (entities.contains(*entity))
                co_return *entity;
        }
    }
    const bool cancelled = host::isCancelled();
    auto coordinator = weakCoordinator.lock();
    if (!coordinator)
        co_return nullptr;
    if (auto transformer = coordinator->entityTransformer()) {
        for (const auto& entity : entities) {
            transformer->restoreEntity(entity);
            transformer->setInputEnabled(entity, false);
        }
    }
    // A cancelled wait drops the press stream only when it is still its own: a newer wait's
    // stream must keep working.
    if (cancelled)
        coordinator->dropPressStreamIfOwnedBy(stream);
    co_return nullptr;
}

} // namespace

// Attaching needs a shared pointer to the coordinator, which does not exist yet while the
// constructor runs, hence the two steps.
std::shared_ptr<InputCoordinator2> InputCoordinator2::make(const GenericInputHandlers& handlers) {
    std::shared_ptr<InputCoordinator2> coordinator(new InputCoordinator2(handlers));
    coordinator->inbetweenHandler_->attach(coordinator);
    return coordinator;
}

InputCoordinator2::InputCoordinator2(const GenericInputHandlers& handlers)
    : inbetweenHandler_(handlers.inbetweenInputHandler), cardHandler_(handlers.cardHandler),
      pieceHandler_(handlers.pieceInputHandler), pressableInputHandler_(handlers.pressableInputHandler),
      diceInputHandler_(handlers.diceInputHandler) {}

// May be null, so callers check it before use.
std::shared_ptr<InputEntityTransformer> InputCoordinator2::entityTransformer() const {
    return inbetweenHandler_->entityTransformer();
}

// An entity without a mapping stands for itself, so a touch on something unregistered still yields
// a usable key, for typeOf and for the press stream.
EntityPtr InputCoordinator2::model(const EntityPtr& entity) const {
    auto found = modelToEntityMap_.find(entity);
    return found != modelToEntityMap_.end() ? found->second : entity;
}

// The result points into the map and must not be kept once the model's entry may have been
// removed. Null means nobody listens.
const InputHandlerType* InputCoordinator2::typeOf(const EntityPtr& model) const {
    auto found = listeningEntities_.find(model);
    return found != listeningEntities_.end() ? &found->second : nullptr;
}

bool InputCoordinator2::isListened(const EntityPtr& entity) const {
    return typeOf(model(entity)) != nullptr;
}

// The entity serves as its own collision entity, so it must carry a collision shape itself.
void InputCoordinator2::listen(const EntityPtr& entity, InputHandlerType type) {
    listenWithCollisionEntities(entity, std::move(type), {entity});
}

void InputCoordinator2::listenWithCollisionEntity(const EntityPtr& model, InputHandlerType type,
                                                  const EntityPtr& collisionEntity) {
    listenWithCollisionEntities(model, std::move(type), {collisionEntity});
}

void InputCoordinator2::listenWithCollisionEntities(const EntityPtr& model, InputHandlerType type,
                                                    const EntityList& collisionEntities) {
    // All collision entities are checked before anything is registered; a null entry counts as one
    // without a shape.
    for (const auto& collision : collisionEntities) {
        const auto* component = collision ? collision->get<host::CollisionComponent>() : nullptr;
        if (component == nullptr || component->shapes.empty()) {
            fatalError("entity does not have a collision component with a collision shape attached");
        }
    }
    // The first registration wins: neither the new type nor the new collision entities are taken
    // over.
    if (listeningEntities_.contains(model)) {
        logMessage("listening to entity of type " + type.debugDescription() +
                       " multiple times. Skipping that",
                   LogCategory::input);
        return;
    }
    auto transformer = entityTransformer();
    for (const auto& collision : collisionEntities) {
        if (transformer)
            transformer->prepareEntity(collision);
        // A collision entity already mapped to another model now belongs to this one, and later
        // touches on it go here.
        modelToEntityMap_[collision] = model;
    }
    listeningEntities_.insert_or_assign(model, std::move(type));
}

// Expects the model itself: unlike a touch, the argument is not looked up through model(). An
// entity that is not registered only causes a warning, and the clean-up still runs.
void InputCoordinator2::stopListening(const EntityPtr& entity) {
    if (!listeningEntities_.contains(entity)) {
        logMessage("WARNING: stop listening to entity that was not listened to " +
                       (entity ? entity->name() : ""),
                   LogCategory::input);
    }
    auto transformer = entityTransformer();
    if (transformer) {
        transformer->restoreEntity(entity);
        transformer->setInputEnabled(entity, false);
    }
    // Loops over a copy, because ending a session can call back into endHoverSession, which erases
    // from the list and would invalidate the iteration. The loops below copy their lists for the
    // same reason.
    for (const auto& session : std::vector(hoverSessions_)) {
        if (!contains(session->entities(), entity))
            continue;
        session->end();
        inbetweenHandler_->hoverSessionEnded(session);
    }
    for (const auto& session : std::vector(pickupSessions_)) {
        if (!contains(session->entities(), entity))
            continue;
        session->cancel();
        inbetweenHandler_->pickupSessionEnded(session);
    }
    for (const auto& session : std::vector(selectionSessions_)) {
        if (!contains(session->entities(), entity))
            continue;
        session->cancel();
        inbetweenHandler_->selectionSessionEnded(session);
    }
    // Removed only after the sessions have ended, so code that runs during their end still finds
    // the type.
    listeningEntities_.erase(entity);
    for (auto it = modelToEntityMap_.begin(); it != modelToEntityMap_.end();) {
        if (it->second != entity) {
            ++it;
            continue;
        }
        // Copied before the erase, which destroys the key that `it` refers to.
        auto collision = it->first;
        it = modelToEntityMap_.erase(it);
        if (transformer) {
            transformer->restoreEntity(collision);
            transformer->setInputEnabled(collision, false);
        }
    }
}

// The session leaves the list before its end is announced, so a call back into the coordinator no
// longer finds it. The other end methods keep the same order.
void InputCoordinator2::endHoverSession(const std::shared_ptr<HoverSession>& session) {
    removeById(hoverSessions_, session->id());
    inbetweenHandler_->hoverSessionEnded(session);
}

void InputCoordinator2::endPickupSession(const std::shared_ptr<PickupSession>& session) {
    // Balances the pickupBegan calls made for the same session's entities in pickup().
    if (auto transformer = entityTransformer()) {
        for (const auto& entity : session->entities())
            transformer->pickupEnded(entity);
    }
    removeById(pickupSessions_, session->id());
    inbetweenHandler_->pickupSessionEnded(session);
}

void InputCoordinator2::endSelectionSession(const std::shared_ptr<SelectionSession>& session) {
    removeById(selectionSessions_, session->id());
    inbetweenHandler_->selectionSessionEnded(session);
}

void InputCoordinator2::endPressedSession(const std::shared_ptr<PressedSession>& session) {
    removeById(pressedSessions_, session->id());
    inbetweenHandler_->pressedSessionEnded(session);
}

// Cards, pieces and dice can be picked up; a pressable matches no branch and keeps the default
// result. From the moment the session is stored, update() switches input off for the registered
// entities.
PickupResult InputCoordinator2::pickup(const EntityPtr& entity, const InputSource& source) {
    auto m = model(entity);
    const auto* type = typeOf(m);
    if (type == nullptr)
        return {};
    PickupResult result;
    if (const auto* c = std::get_if<InputHandlerType::Card>(&type->value)) {
        result = cardHandler_->pickup(m, c->listener, self(), source);
    } else if (const auto* p = std::get_if<InputHandlerType::Piece>(&type->value)) {
        result = pieceHandler_->pickup(m, p->listener, self(), source);
    } else if (const auto* d = std::get_if<InputHandlerType::Dice>(&type->value)) {
        result = diceInputHandler_->pickup(m, d->listener, self(), source);
    }
    if (result.isPass())
        return {};
    if (auto transformer = entityTransformer()) {
        for (const auto& e : result.session->entities())
            transformer->pickupBegan(e);
    }
    pickupSessions_.push_back(result.session);
    inbetweenHandler_->pickupSessionStarted(result.session);
    return result;
}

// Goes straight to the listener, without a handler or a session; false also means that nobody
// listens.
bool InputCoordinator2::scroll(const EntityPtr& entity, float steps) {
    auto m = model(entity);
    const auto* type = typeOf(m);
    return type != nullptr && type->listener().scrolled(m, steps);
}

// Only pressables react to the press going down; the other kinds are dealt with in pressUp.
PressDownResult InputCoordinator2::pressDown(const EntityPtr& entity, const InputSource& source) {
    auto m = model(entity);
    const auto* type = typeOf(m);
    const auto* pressable = type ? std::get_if<InputHandlerType::Pressable>(&type->value) : nullptr;
    if (pressable == nullptr)
        return {};
    auto result = pressableInputHandler_->pressDown(m, pressable->listener, self(), source);
    if (result.isPass())
        return {};
    pressedSessions_.push_back(result.session);
    inbetweenHandler_->pressedSessionStarted(result.session);
    return result;
}

// Sends the model, not the collision entity that was touched, so a wait has to name models. With
// no stream open the tap is dropped.
void InputCoordinator2::feedPressStream(const EntityPtr& model) {
    if (pressEventStream_)
        pressEventStream_->send(model);
}

// A tap on an entity nobody listens to can answer a wait but leaves the selection alone. On a
// registered entity only a declined tap reaches the stream; one that ends in a press or a
// selection does not.
PressUpResult InputCoordinator2::pressUp(const EntityPtr& entity, const InputSource& source) {
    auto m = model(entity);
    const auto* type = typeOf(m);
    if (type == nullptr) {
        feedPressStream(m);
        return PressUpResult::pass();
    }
    PressUpResult result;
    if (const auto* c = std::get_if<InputHandlerType::Card>(&type->value)) {
        result = cardHandler_->pressUp(m, c->listener, self(), source);
    } else if (const auto* p = std::get_if<InputHandlerType::Piece>(&type->value)) {
        result = pieceHandler_->pressUp(m, p->listener, self(), source);
    } else if (const auto* pr = std::get_if<InputHandlerType::Pressable>(&type->value)) {
        result = pressableInputHandler_->pressUp(m, pr->listener, self(), source);
    } else if (const auto* d = std::get_if<InputHandlerType::Dice>(&type->value)) {
        result = diceInputHandler_->pressUp(m, d->listener, self(), source);
    }
    switch (result.kind) {
    case PressUpResult::Kind::pass:
        // A declined tap deselects everything and may answer a waiting waitForPress.
        feedPressStream(m);
        for (const auto& session : std::vector(selectionSessions_)) {
            session->cancel();
            inbetweenHandler_->selectionSessionEnded(session);
        }
        // Also drops any session that its cancel did not take out of the list.
        selectionSessions_.clear();
        return PressUpResult::pass();
    case PressUpResult::Kind::press:
        return PressUpResult::press();
    case PressUpResult::Kind::select:
        // Earlier selections are not ended here, so several can be open together.
        selectionSessions_.push_back(result.session);
        inbetweenHandler_->selectionSessionStarted(result.session);
        return result;
    }
    return PressUpResult::pass();
}

// Only cards and pressables know a double press. No session comes of it, so nothing is stored or
// announced.
DoublePressResult InputCoordinator2::doublePress(const EntityPtr& entity, const InputSource& source) {
    auto m = model(entity);
    const auto* type = typeOf(m);
    if (type == nullptr)
        return DoublePressResult::pass;
    if (const auto* c = std::get_if<InputHandlerType::Card>(&type->value)) {
        return cardHandler_->doublePress(m, c->listener, self(), source);
    }
    if (const auto* p = std::get_if<InputHandlerType::Pressable>(&type->value)) {
        return pressableInputHandler_->doublePress(m, p->listener, self(), source);
    }
    return DoublePressResult::pass;
}

HoverResult InputCoordinator2::hover(const EntityPtr& entity, const InputSource& source) {
    auto m = model(entity);
    const auto* type = typeOf(m);
    if (type == nullptr)
        return {};
    HoverResult result;
    if (const auto* c = std::get_if<InputHandlerType::Card>(&type->value)) {
        result = cardHandler_->hover(m, c->listener, self(), source);
    } else if (const auto* p = std::get_if<InputHandlerType::Piece>(&type->value)) {
        result = pieceHandler_->hover(m, p->listener, self(), source);
    } else if (const auto* pr = std::get_if<InputHandlerType::Pressable>(&type->value)) {
        result = pressableInputHandler_->hover(m, pr->listener, self(), source);
    } else if (const auto* d = std::get_if<InputHandlerType::Dice>(&type->value)) {
        result = diceInputHandler_->hover(m, d->listener, self(), source);
    }
    if (result.isPass())
        return {};
    hoverSessions_.push_back(result.session);
    inbetweenHandler_->hoverSessionStarted(result.session);
    return result;
}

void InputCoordinator2::cancelAllSelectionSessions() {
    for (const auto& session : std::vector(selectionSessions_)) {
        session->cancel();
        inbetweenHandler_->selectionSessionEnded(session);
    }
}

// Here the loop only cancels; the list shrinks and the end is announced when endPressedSession is
// called.
void InputCoordinator2::cancelAllPressedSessions() {
    for (const auto& session : std::vector(pressedSessions_))
        session->cancel();
}

// Asks the listener what a hover would do without starting a session, so it can be called on every
// update.
bool InputCoordinator2::isHoverable(const EntityPtr& entity) {
    auto m = model(entity);
    const auto* type = typeOf(m);
    if (type == nullptr)
        return false;
    return type->listener().hoverResult(m).kind != InputHoverResult::Kind::pass;
}

void InputCoordinator2::update(double time) {
    inbetweenHandler_->update(time);
    cardHandler_->update(time);
    pieceHandler_->update(time);
    pressableInputHandler_->update(time);
    diceInputHandler_->update(time);
    // Read after the handlers have run, so a pick-up that they ended or began in this update
    // already counts.
    const bool anyPickup = !pickupSessions_.empty();
    auto transformer = entityTransformer();
    if (!transformer)
        return;
    // The set merges collision entities and models, which are often the same, so each is handled
    // once. It also keeps the loop below independent of the maps while listeners are being asked.
    // Entities known only to waitForPress are not in it and keep the input state set there.
    std::unordered_set<EntityPtr> entities;
    for (const auto& [collision, m] : modelToEntityMap_)
        entities.insert(collision);
    for (const auto& [m, type] : listeningEntities_)
        entities.insert(m);
    for (const auto& entity : entities) {
        // An entity outside a scene is left as it is until it is placed in one.
        if (entity->scene() == nullptr)
            continue;
        transformer->setInputEnabled(entity,
                                     isHoverable(entity) && !anyPickup && transformer->isInputAllowed());
    }
}

// Empties the lists without ending the sessions: no end is announced and no entity is restored
// from here. A pending press stream stays open.
void InputCoordinator2::reset() {
    hoverSessions_.clear();
    pickupSessions_.clear();
    selectionSessions_.clear();
    pressedSessions_.clear();
    listeningEntities_.clear();
    modelToEntityMap_.clear();
}

host::Task<EntityPtr> InputCoordinator2::waitForPress(std::unordered_set<EntityPtr> entities) {
    // Every wait starts with a fresh stream, so taps made before it never reach it.
    if (pressEventStream_)
        pressEventStream_->finish();
    // Finishing the previous stream lets the older wait run out of events and answer null. The new
    // stream is held both here and by the coroutine, so the coroutine can later tell whether it is
    // still the current one.
    auto stream = AsyncEventsStream<EntityPtr>::create();
    pressEventStream_ = stream;
    if (auto transformer = entityTransformer()) {
        // Awaited entities need not be registered, so they are made ready for input here.
        for (const auto& entity : entities) {
            transformer->prepareEntity(entity);
            transformer->setInputEnabled(entity, true);
        }
    }
    return awaitPress(weak_from_this(), std::move(stream), std::move(entities));
}

void InputCoordinator2::dropPressStreamIfOwnedBy(
    const std::shared_ptr<AsyncEventsStream<EntityPtr>>& stream) {
    // Compares identity: if wait A is cancelled after wait B has begun, the member holds B's
    // stream and is left alone.
    if (pressEventStream_ == stream)
        pressEventStream_.reset();
}

} // namespace platform
