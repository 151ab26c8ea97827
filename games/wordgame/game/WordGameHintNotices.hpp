#pragma once

#include "games/wordgame/screens/LocalNotificationCenter.hpp"

#include "platform/ingame/PlatformNotificationController.hpp"

#include "host/scene/FrameDue.hpp"

#include <functional>
#include <memory>

namespace wordgame {

// Turns the word game's due reminders into the banner over the table, once a second: each
// reminder whose time has come is taken from the pending list and shown once.
class WordGameHintNotices {
public:
    static constexpr double checkInterval = 1.0;

    WordGameHintNotices(std::shared_ptr<LocalNotificationCenter> reminders,
                        std::shared_ptr<platform::PlatformNotificationController> banner,
                        std::function<host::Date()> now)
        : reminders_(std::move(reminders)), banner_(std::move(banner)), now_(std::move(now)) {}

    void tick(double deltaTime);
    // Due at the next look that can find a reminder whose time has come.
    host::FrameDue secondsUntilDue() const;

private:
    std::shared_ptr<LocalNotificationCenter> reminders_;
    std::shared_ptr<platform::PlatformNotificationController> banner_;
    std::function<host::Date()> now_;
    double sinceCheck_ = checkInterval; // the first tick looks at once
};

} // namespace wordgame
