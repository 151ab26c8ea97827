#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The card sessions: held and selected cards (a hovered card is a SourcedHoverSession). Each
// ending operation tells, in this order, the coordinator, the card handler and the card
// listener. None of them logs.

// Made with the point the held cards turn about, the height of the surface they rest on and the
// source; no operation reads the point or the height back.
class CardPickupSessionImpl final
    : public SessionOver<CardPickupSessionImpl, CardPickupSession, CardInputListener, CardInputHandler,
                         host::Vec3, float, InputSource> {
public:
    void drop() override { tellPickupEnded(true); }
    void cancel() override { tellPickupEnded(false); }

    const host::Vec3 pivotPoint;
    const float groundY;
    InputSource inputSource;

private:
    friend SessionOver;
    CardPickupSessionImpl(Parts parts, host::Vec3 pivot, float ground, InputSource source)
        : SessionOver(std::move(parts)), pivotPoint(pivot), groundY(ground), inputSource(source) {}
};

class CardSelectionSession final
    : public SessionOver<CardSelectionSession, SelectionSession, CardInputListener, CardInputHandler> {
public:
    void drop() override { tellSelectionEnded(true); }
    void cancel() override { tellSelectionEnded(false); }

private:
    friend SessionOver;
    explicit CardSelectionSession(Parts parts) : SessionOver(std::move(parts)) {}
};

} // namespace platform
