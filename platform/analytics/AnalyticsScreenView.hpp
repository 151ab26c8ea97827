#pragma once

namespace platform {

// A screen view of the analytics vocabulary. It has no cases, so no value of it can be made:
// screens reach telemetry as the session context's menu records instead.
class AnalyticsScreenView {
public:
    AnalyticsScreenView() = delete;
};

} // namespace platform
