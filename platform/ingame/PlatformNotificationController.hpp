#pragma once

#include "host/async/Spawn.hpp"
#include "host/reactive/Published.hpp"
#include "platform/ingame/PlatformNotification.hpp"

#include <memory>
#include <optional>

namespace platform {

// Holds the one join/leave banner on display and takes it down after three seconds. Each
// `show` replaces the banner in progress; `dismiss` takes it down at once. Only the display
// task writes `showing`. Main loop only.
class PlatformNotificationController : public std::enable_shared_from_this<PlatformNotificationController> {
public:
    static constexpr double displaySeconds = 3.0;

    const std::optional<PlatformNotification>& showing() const { return showing_.get(); }
    host::AnyPublisher<std::optional<PlatformNotification>> showingPublisher() const {
        return showing_.publisher();
    }

    // Returns at once; the banner appears when the new display task runs.
    void show(PlatformNotification notification);
    // Nothing happens for an empty list (participants that are no known players).
    void show(std::vector<NetworkPlayer> players, bool left);
    // Cuts the running display short (its task then clears the banner); nothing without one.
    void dismiss();

private:
    host::Published<std::optional<PlatformNotification>> showing_{std::nullopt};
    std::optional<host::TaskHandle<void>> showingTask_;
    // Which task put up the banner on display: a task clears only its own banner.
    std::uint64_t generation_ = 0;
    std::uint64_t shownGeneration_ = 0;
};

} // namespace platform
