#pragma once

#include "host/gameservice/LocalGameService.hpp"
#include "host/reactive/Cancellable.hpp"
#include "platform/analytics/AchievementIdentifier.hpp"
#include "platform/foundation/QFString.hpp"

#include <memory>
#include <string>
#include <vector>

namespace app {

// An achievement's three texts: its name, and what it says before and after it is earned.
struct AchievementTexts {
    platform::QFString title;
    platform::QFString preEarnedDescription;
    platform::QFString earnedDescription;
};
AchievementTexts achievementTexts(platform::AchievementIdentifier id);

// Every achievement as the desktop's game service describes it, in the language in use: the
// service keeps what it is given, so the application gives it again when the language changes.
std::vector<host::AchievementDescription> localizedAchievementDescriptions();

// Gives `service` the achievements now and again after every change of the language, until the
// returned subscription ends.
host::AnyCancellable declareLocalizedAchievements(const std::shared_ptr<host::LocalGameService>& service);

} // namespace app
