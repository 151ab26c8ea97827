#pragma once

#include "host/async/Spawn.hpp"
#include "host/json/Codable.hpp"
#include "host/session/GroupActivitySharing.hpp"
#include "platform/foundation/Logging.hpp"

#include <functional>
#include <memory>

namespace platform {

// A two-way binding to a flag the presenting view owns.
struct ShareSheetBinding {
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// Puts the system's sharing sheet in front of the player so that the game's activity can be
// offered to the other people of a call. The sheet clears `showingShareSheet` when it ends,
// whatever the outcome, and logs the outcome.
template <typename Activity> struct GroupActivityShareSheet {
    ShareSheetBinding showingShareSheet;
    // Gives the activity to share; may throw (the sheet then reports a failure).
    std::function<host::Task<Activity>()> preparationHandler;

    // Makes the sheet and starts the task that waits for its outcome (main loop).
    std::shared_ptr<host::GroupActivitySharingController>
    makeController(host::GroupActivitySharingService& service) const {
        auto handler = preparationHandler;
        auto controller = service.makeController([handler] { return offer(handler); });
        controller->setModalPresentationStyle(host::ModalPresentationStyle::currentContext);
        auto binding = showingShareSheet;
        host::spawn([controller, binding] { return awaitOutcome(controller, binding); });
        return controller;
    }

    // Nothing of the sheet changes with the view.
    void updateController(host::GroupActivitySharingController&) const {}

private:
    static host::Task<host::GroupActivityOffer> offer(std::function<host::Task<Activity>()> handler) {
        Activity activity = co_await handler();
        host::GroupActivityOffer result;
        result.activityIdentifier = Activity::activityIdentifier();
        result.activity = host::encodeToValue(activity);
        result.metadata = Activity::metadata();
        co_return result;
    }

    static host::Task<void> awaitOutcome(std::shared_ptr<host::GroupActivitySharingController> controller,
                                         ShareSheetBinding binding) {
        const host::GroupActivitySharingResult result = co_await controller->result();
        if (binding.set)
            binding.set(false);
        switch (result) {
        case host::GroupActivitySharingResult::success:
            logMessage("shareplay success", LogCategory::network);
            break;
        case host::GroupActivitySharingResult::cancelled:
            logMessage("shareplay cancelled", LogCategory::network);
            break;
        default:
            logMessage("shareplay unknown", LogCategory::network);
            break;
        }
    }
};

} // namespace platform
