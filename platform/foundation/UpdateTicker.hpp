#pragma once

#include "host/json/UUID.hpp"
#include "host/scene/FrameDue.hpp"

#include <memory>
#include <vector>

namespace platform {

// Something advanced once per rendered frame.
class Tickable {
public:
    virtual ~Tickable() = default;
    // deltaTime: seconds since the previous frame.
    virtual void tick(double deltaTime) = 0;
    // When this next needs a tick (see host::FrameDue). Unknown unless it says: a tickable
    // that counts frame time to wait must answer with what is left of the wait.
    virtual host::FrameDue secondsUntilDue() const { return std::nullopt; }
};

// Proof of a removable registration. Dropping it does not end the registration.
struct TickerTicket {
    host::UUID id;
    friend bool operator==(const TickerTicket&, const TickerTicket&) = default;
};

// A strongly held registration made with addTemporary.
struct TemporartyTickerContainer {
    std::shared_ptr<Tickable> element;
    host::UUID id;
};

// The per-frame heartbeat of a session. The tickables given at creation are held weakly and
// ticked first, in order; one that has gone away is dropped with a log line. Tickables added
// later are held until removed with their ticket and ticked after them, in registration order.
// Main thread only. Tickables may add and remove registrations from inside their own tick.
class UpdateTicker {
public:
    struct WeakTickerItem {
        host::UUID id;
        std::weak_ptr<Tickable> value;
    };

    explicit UpdateTicker(const std::vector<std::shared_ptr<Tickable>>& tickables = {});

    TickerTicket addTemporary(std::shared_ptr<Tickable> tickable);
    // Removes the registration of the ticket; a ticket that matches nothing changes nothing.
    void remove(const TickerTicket& ticket);
    void tick(double deltaTime);
    // The soonest any registration is due; unknown when any of them cannot tell.
    host::FrameDue secondsUntilDue() const;

private:
    // Shared so that a frame's pass copies nothing while no tickable is lost.
    std::shared_ptr<const std::vector<WeakTickerItem>> children_;
    std::vector<TemporartyTickerContainer> temporaryChildren_;
};

} // namespace platform
