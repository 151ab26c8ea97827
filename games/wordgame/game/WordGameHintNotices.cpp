/*
 * Moves due reminders from the notification centre to the banner, and tells the frame loop how
 * long it may wait before the next look.
 */
#include "games/wordgame/game/WordGameHintNotices.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"

#include <algorithm>

namespace wordgame {

void WordGameHintNotices::tick(double deltaTime) {
    sinceCheck_ += deltaTime;
    if (sinceCheck_ < checkInterval || !reminders_ || !banner_)
        return;
    // Reset to zero rather than reduced by the interval, so a long frame causes one look and not
    // several in a row.
    sinceCheck_ = 0;
    for (const auto& due : reminders_->takeDue(now_())) {
        const auto text = due.body.empty() ? loc::QFString::WordGame::Notification::Message()
                                           : platform::QFString::verbatim(due.body);
        banner_->show(platform::PlatformNotification{platform::PlatformNotification::reminder{text}});
    }
}

host::FrameDue WordGameHintNotices::secondsUntilDue() const {
    if (!reminders_ || !banner_)
        return host::notDue;
    const auto pending = reminders_->pendingRequests();
    if (pending.empty())
        return host::notDue;
    const auto earliest = std::min_element(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return a.fireDate.timeIntervalSince(b.fireDate) < 0;
    });
    const double untilFire = earliest->fireDate.timeIntervalSince(now_());
    // Both waits must be over: 0.25 s after a look, a reminder due in 0.5 s gives max(0.75, 0.5,
    // 0) = 0.75.
    return std::max({checkInterval - sinceCheck_, untilFire, 0.0});
}

} // namespace wordgame
