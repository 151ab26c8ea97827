/*
 * Keeps numbered batch files on disk in step with a list of numbers held in the settings. Opening
 * a batch takes the next number, lists it, trims the backlog and then creates the file. A batch
 * leaves by being marked submitted or failed, by trimming or by deletion of all, and each of these
 * takes away both its number and its file. The list is read from the settings anew for each
 * change, so no second copy has to be kept current between calls.
 */
#include "platform/analytics/TelemetryBatchManager.hpp"

#include "host/storage/AppPaths.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <charconv>
#include <set>
#include <system_error>

namespace platform {

namespace {

// Going through a set drops duplicates and sorts the numbers, which is what gives
// savedTelemetryBatches its ascending order.
std::set<std::int64_t> unsubmittedNumbers(const AppSettings& settings) {
    const auto stored = settings.value(AppSettings::telemetryUnsubmittedBatchNumbers());
    return {stored.begin(), stored.end()};
}

void storeUnsubmitted(AppSettings& settings, const std::set<std::int64_t>& numbers) {
    settings.set(std::vector<std::int64_t>(numbers.begin(), numbers.end()),
                 AppSettings::telemetryUnsubmittedBatchNumbers());
}

} // namespace

TelemetryBatchManager::TelemetryBatchManager(std::shared_ptr<AppSettings> settings,
                                             std::filesystem::path applicationSupport)
    : settings_(std::move(settings)), applicationSupport_(std::move(applicationSupport)) {}

std::filesystem::path TelemetryBatchManager::telemetryBatchFolder() const {
    const auto root =
        applicationSupport_.empty() ? host::AppPaths::applicationSupportDirectory() : applicationSupport_;
    std::error_code rootError;
    // The folder comes from the player's home: one that cannot be made is told, and the batches'
    // writes then fail and are dropped, as every failed write of telemetry is.
    if (root.empty() || !std::filesystem::is_directory(root, rootError))
        logMessage("Application support directory not found", LogCategory::telemetry);
    // An empty identifier would vanish from the path and put the batch folder directly under the
    // shared root, so the build stops instead.
    static_assert(!bundleIdentifier.empty(), "Bundle ID is nil");
    const auto folder = root / std::string(bundleIdentifier) / "TelemetryBatchesOnlyV2";
    std::error_code error;
    // A status that cannot be read also counts as missing, so creation is tried and its own result
    // decides whether a failure is logged.
    if (!std::filesystem::exists(folder, error)) {
        logMessage("create batch folder at file://" + folder.string() + "/", LogCategory::telemetry);
        std::filesystem::create_directories(folder, error);
        if (error) {
            logMessage("failed creating batch folder", LogCategory::telemetry);
        }
    }
    return folder;
}

std::filesystem::path TelemetryBatchManager::fileOf(std::int64_t number) const {
    return telemetryBatchFolder() / std::to_string(number);
}

std::unique_ptr<TelemetryActiveBatch>
TelemetryBatchManager::openNewTelemetryBatch(const TelemetryProductInfo& productInfo) {
    const std::int64_t last = settings_->value(AppSettings::telemetryLastBatchNumber());
    // A corrupt number at the top of the range starts again at 0 rather than overflowing.
    settings_->set(last < INT64_MAX ? last + 1 : 0, AppSettings::telemetryLastBatchNumber());
    const std::int64_t number = settings_->value(AppSettings::telemetryLastBatchNumber());
    auto numbers = unsubmittedNumbers(*settings_);
    numbers.insert(number);
    storeUnsubmitted(*settings_, numbers);
    // Runs after the new number is listed, so that it counts towards the maximum and a leftover
    // file of the same number is not swept away as unlisted; opening the batch then empties that
    // file.
    boundSavedBatches(number);
    return std::make_unique<TelemetryActiveBatchForV2>(fileOf(number), productInfo);
}

void TelemetryBatchManager::boundSavedBatches(std::int64_t newest) {
    auto numbers = unsubmittedNumbers(*settings_);
    // Oldest first: handed out before the newest, counting back over a wrap to 0.
    std::vector<std::int64_t> byAge(numbers.begin(), numbers.end());
    // Numbers above the newest date from before a wrap, so they move to the front, and both groups
    // stay ascending: with newest 1, the list 0, 1, 30, 31 becomes 30, 31, 0, 1.
    std::stable_partition(byAge.begin(), byAge.end(), [newest](std::int64_t n) { return n > newest; });
    std::size_t dropped = 0;
    // The set shrinks with each pass and ends the loop at the maximum: 33 listed numbers lose one.
    for (std::size_t i = 0; numbers.size() > maximumSavedBatches && i < byAge.size(); ++i) {
        if (byAge[i] == newest)
            continue;
        numbers.erase(byAge[i]);
        remove(TelemetrySavedBatch(byAge[i]));
        ++dropped;
    }
    if (dropped > 0) {
        storeUnsubmitted(*settings_, numbers);
        // Housekeeping, as designed for a run with no endpoint: not an error.
        loggerFor(LogCategory::telemetry)
            .info("dropped the " + std::to_string(dropped) +
                  " oldest telemetry batches not uploaded; at most " + std::to_string(maximumSavedBatches) +
                  " are kept");
    }
    // A file no listed number names is never uploaded nor removed otherwise.
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and the sweep is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(telemetryBatchFolder(), error)) {
        const std::string name = entry.path().filename().string();
        std::int64_t number = 0;
        const auto [end, problem] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole name has to be a number: an unlisted "17" is removed, while "17.tmp" stops the
        // parse early and "notes" fails it, so both stay.
        if (problem == std::errc() && end == name.data() + name.size() && !numbers.count(number)) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

std::vector<TelemetrySavedBatch> TelemetryBatchManager::savedTelemetryBatches() const {
    std::vector<TelemetrySavedBatch> batches;
    for (const auto number : unsubmittedNumbers(*settings_)) {
        batches.emplace_back(number);
    }
    return batches;
}

// A batch still being written is listed too, so its file goes with the rest. The list is emptied
// once at the end, not rewritten for each batch.
void TelemetryBatchManager::deleteSavedTelemetryBatches() {
    for (const auto& batch : savedTelemetryBatches()) {
        remove(batch);
    }
    storeUnsubmitted(*settings_, {});
    logMessage("Deleted saved batches", LogCategory::telemetry);
}

void TelemetryBatchManager::markSubmitted(const TelemetrySavedBatch& batch) {
    logMessage("batch: " + std::to_string(batch.number()) + " sucessfully submitted", LogCategory::telemetry);
    unlist(batch.number());
    remove(batch);
}

// A failed batch is settled just like a submitted one, so a later pass over the saved batches does
// not try it again.
void TelemetryBatchManager::markFailed(const TelemetrySavedBatch& batch) {
    logMessage("batch: " + std::to_string(batch.number()) + " failed to submit", LogCategory::telemetry);
    unlist(batch.number());
    remove(batch);
}

// Takes away the file alone; the caller has to update the list. A file that is already gone is no
// error.
void TelemetryBatchManager::remove(const TelemetrySavedBatch& batch) const {
    std::error_code ignored;
    std::filesystem::remove(fileOf(batch.number()), ignored);
}

void TelemetryBatchManager::unlist(std::int64_t number) {
    auto numbers = unsubmittedNumbers(*settings_);
    numbers.erase(number);
    storeUnsubmitted(*settings_, numbers);
}

} // namespace platform
