#include "games/wordgame/game/WordGameHintNotices.hpp"

#include "platform/foundation/QFString.hpp"

namespace wordgame {

void WordGameHintNotices::tick(double deltaTime) {
    sinceCheck_ += deltaTime;
    if (sinceCheck_ < checkInterval || !reminders_ || !banner_)
        return;
    sinceCheck_ = 0;
    for (const auto& due : reminders_->takeDue(now_())) {
        const auto text = due.body.empty() ? platform::QFString::localized("WordGame.Notification.Message")
                                           : platform::QFString::verbatim(due.body);
        banner_->show(platform::PlatformNotification{platform::PlatformNotification::reminder{text}});
    }
}

} // namespace wordgame
