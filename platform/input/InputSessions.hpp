#pragma once

#include "platform/input/InputResults.hpp"

#include "host/json/UUID.hpp"

#include <memory>

namespace platform {

// One ongoing interaction. A session is ended only through its own operations, which take it
// out of the coordinator's lists (by id), then tell its handler and its listener; ending it a
// second time repeats the calls and the coordinator removes nothing more.
// Sessions are made with make_shared: they hand themselves to the coordinator.

class HoverSession : public std::enable_shared_from_this<HoverSession> {
public:
    virtual ~HoverSession() = default;
    virtual const host::UUID& id() const = 0;
    virtual const EntityList& entities() const = 0;
    virtual void end() = 0;
};

class PickupSession : public std::enable_shared_from_this<PickupSession> {
public:
    virtual ~PickupSession() = default;
    virtual const host::UUID& id() const = 0;
    virtual const EntityList& entities() const = 0;
    // The interaction finished where the user let go.
    virtual void drop() = 0;
    // The interaction was abandoned.
    virtual void cancel() = 0;
};

class SelectionSession : public std::enable_shared_from_this<SelectionSession> {
public:
    virtual ~SelectionSession() = default;
    virtual const host::UUID& id() const = 0;
    virtual const EntityList& entities() const = 0;
    virtual void drop() = 0;
    virtual void cancel() = 0;
};

class PressedSession : public std::enable_shared_from_this<PressedSession> {
public:
    virtual ~PressedSession() = default;
    virtual const host::UUID& id() const = 0;
    virtual const EntityList& entities() const = 0;
    virtual void cancel() = 0;
};

// Per-kind refinements that listeners receive.
class CardHoverSession : public HoverSession {};
class PieceHoverSession : public HoverSession {};
class DiceHoverSession : public HoverSession {};
class CardPickupSession : public PickupSession {};

class DiceTrackedPosition;

// Held dice: what the dice mover needs of them.
class DicePickupSession : public PickupSession {
public:
    virtual const std::vector<std::shared_ptr<DiceTrackedPosition>>& dicePositions() const = 0;
    virtual std::int64_t leaderIndex() const = 0;
    virtual const std::shared_ptr<const DiceAssetManifest>& assets() const = 0;
    virtual DicePickUpMode pickUpMode() const = 0;
    // When the pick-up began, in seconds on the main loop's clock.
    virtual double startTime() const = 0;
};

} // namespace platform
