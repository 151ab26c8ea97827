#pragma once

#include "platform/analytics/Analytics.hpp"
#include "platform/contract/InstanceDependencies.hpp"

#include <functional>
#include <memory>

namespace platform {

class AchievementManager;

// What every game instance is made with (see InstanceDependencies), and the two reports a
// two-player board game gives of a match: its achievements and the analytics of its end. Both
// are optional: without them nothing is reported.
template <typename Game, typename Sender, typename Table, typename Pages>
struct ReportingInstanceDependencies : InstanceDependencies<Game, Sender, Table, Pages> {
    std::shared_ptr<AchievementManager> achievementManager;
    std::function<void(Analytics::Result)> trackMatchEnd;
};

} // namespace platform
