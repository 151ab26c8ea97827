#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The card sessions: hovered, held and selected cards. Each ending operation tells, in this
// order, the coordinator, the card handler and the card listener. None of them logs.

class CardHoverSessionImpl final : public CardHoverSession {
public:
    static std::shared_ptr<CardHoverSessionImpl> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                      std::shared_ptr<CardInputListener> listener,
                                                      const std::shared_ptr<CardInputHandler>& handler,
                                                      InputSource source);
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }
    void end() override;

    InputSource inputSource;

private:
    explicit CardHoverSessionImpl(SessionParts<CardInputListener, CardInputHandler> parts, InputSource source)
        : inputSource(source), parts_(std::move(parts)) {}
    SessionParts<CardInputListener, CardInputHandler> parts_;
};

class CardPickupSessionImpl final : public CardPickupSession {
public:
    static std::shared_ptr<CardPickupSessionImpl> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                       std::shared_ptr<CardInputListener> listener,
                                                       const std::shared_ptr<CardInputHandler>& handler,
                                                       host::Vec3 pivotPoint, float groundY, InputSource source);
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }
    void drop() override;
    void cancel() override;

    // The point the held cards turn about, and the height of the surface they rest on; no
    // operation reads them back.
    const host::Vec3 pivotPoint;
    const float groundY;
    InputSource inputSource;

private:
    CardPickupSessionImpl(SessionParts<CardInputListener, CardInputHandler> parts, host::Vec3 pivot, float ground,
                          InputSource source)
        : pivotPoint(pivot), groundY(ground), inputSource(source), parts_(std::move(parts)) {}
    void finish(bool dropped);
    SessionParts<CardInputListener, CardInputHandler> parts_;
};

class CardSelectionSession final : public SelectionSession {
public:
    static std::shared_ptr<CardSelectionSession> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                      std::shared_ptr<CardInputListener> listener,
                                                      const std::shared_ptr<CardInputHandler>& handler);
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }
    void drop() override;
    void cancel() override;

private:
    explicit CardSelectionSession(SessionParts<CardInputListener, CardInputHandler> parts) : parts_(std::move(parts)) {}
    void finish(bool dropped);
    SessionParts<CardInputListener, CardInputHandler> parts_;
};

} // namespace platform
