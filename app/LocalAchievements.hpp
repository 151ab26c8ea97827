#pragma once

#include "host/gameservice/LocalGameService.hpp"
#include "host/reactive/Cancellable.hpp"
#include "platform/analytics/AchievementIdentifier.hpp"

#include <memory>
#include <string>
#include <vector>

namespace app {

// The start of an achievement's three string keys ("<stem>.Title", "<stem>.PreEarnedDescription",
// "<stem>.EarnedDescription"); a few differ from the achievement's own name.
std::string achievementKeyStem(platform::AchievementIdentifier id);

// Every achievement as the desktop's game service describes it, in the language in use: the
// service keeps what it is given, so the application gives it again when the language changes.
std::vector<host::AchievementDescription> localizedAchievementDescriptions();

// Gives `service` the achievements now and again after every change of the language, until the
// returned subscription ends.
host::AnyCancellable declareLocalizedAchievements(const std::shared_ptr<host::LocalGameService>& service);

} // namespace app
