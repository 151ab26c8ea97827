#pragma once

#include "platform/analytics/TelemetryActiveBatch.hpp"
#include "platform/foundation/AppSettings.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class TelemetryBatchManager;

// A batch file waiting for upload, known by its number.
class TelemetrySavedBatch {
public:
    explicit TelemetrySavedBatch(std::int64_t number) : number_(number) {}
    std::int64_t number() const { return number_; }
    friend bool operator==(const TelemetrySavedBatch&, const TelemetrySavedBatch&) = default;

private:
    std::int64_t number_;
};

// The numbered batch files in <Application Support>/<bundle id>/TelemetryBatchesOnlyV2 and the
// two settings that hand out numbers ("telemetryLastBatchNumber") and list the batches not
// uploaded yet ("telemetryUnsubmittedBatchNumbers", kept as a set). Confined to the main loop.
class TelemetryBatchManager {
public:
    // applicationSupport: the Application Support folder (the standard one when empty).
    explicit TelemetryBatchManager(std::shared_ptr<AppSettings> settings,
                                   std::filesystem::path applicationSupport = {});

    // The folder, created when missing (a failure is logged).
    std::filesystem::path telemetryBatchFolder() const;
    std::filesystem::path fileOf(std::int64_t number) const;

    // At most this many batches wait for upload: with no endpoint set (the default) nothing is
    // ever uploaded, and the oldest go to keep the folder and the list from growing for good.
    static constexpr std::size_t maximumSavedBatches = 32;

    // Hands out the next number, lists it as unsubmitted and creates its empty file. Past
    // maximumSavedBatches the oldest listed batches are dropped (logged), and files in the folder
    // that no listed number names (left by an earlier run) are removed.
    std::unique_ptr<TelemetryActiveBatch> openNewTelemetryBatch(const TelemetryProductInfo& productInfo);
    // One per unsubmitted number, in ascending order.
    std::vector<TelemetrySavedBatch> savedTelemetryBatches() const;
    // Removes every saved batch file and empties the list; numbering goes on.
    void deleteSavedTelemetryBatches();

    // Settling: the number leaves the list and the file is removed.
    void markSubmitted(const TelemetrySavedBatch& batch);
    void markFailed(const TelemetrySavedBatch& batch);
    void remove(const TelemetrySavedBatch& batch) const;

    const std::shared_ptr<AppSettings>& settings() const { return settings_; }

private:
    void unlist(std::int64_t number);
    // Keeps the newest numbers of the list (the one just opened among them) and their files only.
    void boundSavedBatches(std::int64_t newest);

    std::shared_ptr<AppSettings> settings_;
    std::filesystem::path applicationSupport_;
};

} // namespace platform
