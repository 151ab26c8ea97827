#include "platform/ingame/PlatformNotificationController.hpp"

#include "host/async/Sleep.hpp"

namespace platform {

void PlatformNotificationController::show(PlatformNotification notification) {
    if (showingTask_)
        showingTask_->cancel();
    const std::uint64_t generation = ++generation_;
    auto self = shared_from_this();
    showingTask_ =
        host::spawn([self, notification = std::move(notification), generation]() -> host::Task<void> {
            self->shownGeneration_ = generation;
            self->showing_.set(notification);
            co_await host::trySleepFor(displaySeconds);
            // A newer banner that already went up stays for its own three seconds.
            if (self->shownGeneration_ == generation)
                self->showing_.set(std::nullopt);
        });
}

void PlatformNotificationController::show(std::vector<NetworkPlayer> players, bool left) {
    // Participants that are no known players leave nothing to name: no banner without names.
    if (players.empty())
        return;
    if (left) {
        show(PlatformNotification{PlatformNotification::playersLeft{std::move(players)}});
    } else {
        show(PlatformNotification{PlatformNotification::playersJoined{std::move(players)}});
    }
}

void PlatformNotificationController::dismiss() {
    if (showingTask_)
        showingTask_->cancel();
}

} // namespace platform
