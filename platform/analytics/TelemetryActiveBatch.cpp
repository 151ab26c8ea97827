#include "platform/analytics/TelemetryActiveBatch.hpp"

#include "platform/foundation/Logging.hpp"

#include <cerrno>
#include <cstring>

namespace platform {

TelemetryActiveBatchForV2::TelemetryActiveBatchForV2(const std::filesystem::path& location,
                                                     TelemetryProductInfo productInfo)
    : productInfo_(std::move(productInfo)) {
    // "w" creates the file or empties an existing one, and opens it at position 0.
    fileHandle_ = std::fopen(location.c_str(), "wb");
    if (!fileHandle_) {
        logMessage("Failed to open batch: " + std::string(std::strerror(errno)), LogCategory::telemetry);
    }
}

TelemetryActiveBatchForV2::~TelemetryActiveBatchForV2() {
    close();
}

void TelemetryActiveBatchForV2::append(const TelemetrySendEvent& event) {
    std::string text = event.jsonString();
    if (eventCount_ > 0) {
        text = ", " + text;
    }
    if (fileHandle_) {
        // Flushed at once, so that an upload that reads the file sees every counted event.
        if (std::fwrite(text.data(), 1, text.size(), fileHandle_) != text.size() ||
            std::fflush(fileHandle_) != 0) {
            logMessage("Failed to write to batch: " + std::string(std::strerror(errno)),
                       LogCategory::telemetry);
            return;
        }
    }
    ++eventCount_;
}

void TelemetryActiveBatchForV2::close() {
    if (fileHandle_) {
        std::fclose(fileHandle_);
        fileHandle_ = nullptr;
    }
}

} // namespace platform
