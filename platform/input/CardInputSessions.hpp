#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The card sessions: hovered, held and selected cards. Each ending operation tells, in this
// order, the coordinator, the card handler and the card listener. None of them logs.

class CardHoverSessionImpl final : public SessionOver<CardHoverSession, CardInputListener, CardInputHandler> {
public:
    static std::shared_ptr<CardHoverSessionImpl> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                      std::shared_ptr<CardInputListener> listener,
                                                      const std::shared_ptr<CardInputHandler>& handler,
                                                      InputSource source);
    void end() override;

    InputSource inputSource;

private:
    explicit CardHoverSessionImpl(Parts parts, InputSource source)
        : SessionOver(std::move(parts)), inputSource(source) {}
};

class CardPickupSessionImpl final
    : public SessionOver<CardPickupSession, CardInputListener, CardInputHandler> {
public:
    static std::shared_ptr<CardPickupSessionImpl> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                       std::shared_ptr<CardInputListener> listener,
                                                       const std::shared_ptr<CardInputHandler>& handler,
                                                       host::Vec3 pivotPoint, float groundY,
                                                       InputSource source);
    void drop() override;
    void cancel() override;

    // The point the held cards turn about, and the height of the surface they rest on; no
    // operation reads them back.
    const host::Vec3 pivotPoint;
    const float groundY;
    InputSource inputSource;

private:
    CardPickupSessionImpl(Parts parts, host::Vec3 pivot, float ground, InputSource source)
        : SessionOver(std::move(parts)), pivotPoint(pivot), groundY(ground), inputSource(source) {}
    void finish(bool dropped);
};

class CardSelectionSession final : public SessionOver<SelectionSession, CardInputListener, CardInputHandler> {
public:
    static std::shared_ptr<CardSelectionSession> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                      std::shared_ptr<CardInputListener> listener,
                                                      const std::shared_ptr<CardInputHandler>& handler);
    void drop() override;
    void cancel() override;

private:
    explicit CardSelectionSession(Parts parts) : SessionOver(std::move(parts)) {}
    void finish(bool dropped);
};

} // namespace platform
