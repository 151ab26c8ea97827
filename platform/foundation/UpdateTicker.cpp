/*
 * Advances a fixed set of weakly held tickables and a changing set of strongly held ones, once per
 * tick() call. Both passes run over a snapshot, because a tick may call addTemporary() or remove()
 * on this same object. secondsUntilDue() walks the same two lists without changing them.
 */
#include "platform/foundation/UpdateTicker.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace platform {

UpdateTicker::UpdateTicker(const std::vector<std::shared_ptr<Tickable>>& tickables) {
    std::vector<WeakTickerItem> items;
    items.reserve(tickables.size());
    for (const auto& tickable : tickables) {
        items.push_back({host::UUID::random(), tickable});
    }
    children_ = std::make_shared<const std::vector<WeakTickerItem>>(std::move(items));
}

TickerTicket UpdateTicker::addTemporary(std::shared_ptr<Tickable> tickable) {
    const auto id = host::UUID::random();
    // Each call gets its own id, so a tickable added twice is ticked twice until both tickets are
    // removed.
    temporaryChildren_.push_back({std::move(tickable), id});
    return TickerTicket{id};
}

void UpdateTicker::remove(const TickerTicket& ticket) {
    std::erase_if(temporaryChildren_,
                  [&](const TemporartyTickerContainer& entry) { return entry.id == ticket.id; });
}

host::FrameDue UpdateTicker::secondsUntilDue() const {
    host::FrameDue due = host::notDue;
    for (const auto& item : *children_) {
        // One that has gone away is dropped at the next tick and asks for nothing.
        if (auto tickable = item.value.lock())
            due = host::earliestDue(due, tickable->secondsUntilDue());
        // One unknown answer decides the result, so the rest need not be asked.
        if (!due)
            return std::nullopt;
    }
    for (const auto& entry : temporaryChildren_) {
        due = host::earliestDue(due, entry.element->secondsUntilDue());
        if (!due)
            return std::nullopt;
    }
    return due;
}

void UpdateTicker::tick(double deltaTime) {
    // This copy of the pointer keeps the list being walked alive when children_ is replaced below.
    const auto children = children_;
    for (const auto& item : *children) {
        if (auto tickable = item.value.lock()) {
            tickable->tick(deltaTime);
            continue;
        }
        logMessage("tickable item is now lost", LogCategory::deinit);
        // Copied from the current children_, not from the snapshot: if two items are lost in one
        // pass, the second copy must already lack the first.
        auto remaining = std::make_shared<std::vector<WeakTickerItem>>(*children_);
        std::erase_if(*remaining, [&](const WeakTickerItem& other) { return other.id == item.id; });
        children_ = std::move(remaining);
    }

    // Tested after the first pass, so a temporary added by one of those ticks runs in this same
    // frame.
    if (temporaryChildren_.empty()) {
        return;
    }
    // Adding or removing inside a tick can invalidate iterators into temporaryChildren_. The
    // copied pointers also keep a tickable alive while it removes itself. One added during this
    // loop waits for the next tick, and one removed during it is still ticked this time.
    std::vector<std::shared_ptr<Tickable>> temporaries;
    temporaries.reserve(temporaryChildren_.size());
    for (const auto& entry : temporaryChildren_) {
        temporaries.push_back(entry.element);
    }
    for (const auto& tickable : temporaries) {
        tickable->tick(deltaTime);
    }
}

} // namespace platform
