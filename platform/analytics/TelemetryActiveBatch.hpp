#pragma once

#include "platform/analytics/TelemetryProductInfo.hpp"
#include "platform/analytics/TelemetrySendEvent.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace platform {

// The open batch: a file that receives the JSON text of each event, joined by ", ".
class TelemetryActiveBatch {
public:
    virtual ~TelemetryActiveBatch() = default;
    virtual void append(const TelemetrySendEvent& event) = 0;
    virtual void close() = 0;
    virtual std::int64_t eventCount() const = 0;
};

// Creates (or empties) its file at once. File errors are logged and swallowed: a batch whose
// file could not be opened still counts its events and closes after its fifth.
class TelemetryActiveBatchForV2 final : public TelemetryActiveBatch {
public:
    TelemetryActiveBatchForV2(const std::filesystem::path& location, TelemetryProductInfo productInfo);
    ~TelemetryActiveBatchForV2() override;
    TelemetryActiveBatchForV2(const TelemetryActiveBatchForV2&) = delete;
    TelemetryActiveBatchForV2& operator=(const TelemetryActiveBatchForV2&) = delete;

    void append(const TelemetrySendEvent& event) override;
    void close() override;
    std::int64_t eventCount() const override { return eventCount_; }

private:
    std::FILE* fileHandle_ = nullptr;
    std::int64_t eventCount_ = 0;
    TelemetryProductInfo productInfo_;
};

} // namespace platform
