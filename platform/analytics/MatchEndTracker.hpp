#pragma once

#include "platform/analytics/AnalyticsMatchContext.hpp"

#include <functional>
#include <memory>

namespace platform {

// The hook a game instance calls when its match ends: it reports the result to the match's
// analytics while the runner still holds them, and does nothing after. Empty without analytics
// (a runner made for tests), so the instance can skip working out the result.
template <typename Game>
std::function<void(Analytics::Result)>
matchEndTracker(const std::shared_ptr<AnalyticsMatchContext<Game>>& analytics) {
    if (!analytics)
        return nullptr;
    std::weak_ptr<AnalyticsMatchContext<Game>> weak = analytics;
    return [weak](Analytics::Result result) {
        if (auto context = weak.lock())
            context->trackMatchEnd(result);
    };
}

} // namespace platform
