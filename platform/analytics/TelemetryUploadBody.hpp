#pragma once

#include "host/http/HttpClient.hpp"
#include "platform/analytics/TelemetryBatchManager.hpp"
#include "platform/analytics/TelemetryEndpoint.hpp"
#include "platform/analytics/TelemetryProductInfo.hpp"
#include "platform/analytics/TelemetrySendEventData.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A batch file exists but could not be read: the batch is kept for a later run.
class TelemetryBatchReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The upload request of one saved batch; nothing when the batch holds nothing to send (an
// empty, missing or unrecognised file, a legacy file without a readable line), in which case
// the caller settles it as failed. Throws TelemetryBatchReadError when the file is unreadable.
std::optional<host::HttpRequest> makeTelemetryRequest(const TelemetrySavedBatch& batch,
                                                      const TelemetryBatchManager& manager,
                                                      const TelemetryProductInfo& productInfo,
                                                      const TelemetryEndpoint& endpoint);

// The body of a batch this system wrote: every `"send_timestamp" : 0,` becomes the send time,
// wrapped as `{ "events" : [ ` ... `] }`.
std::string wrapV2Batch(std::string_view text, double nowSince1970);

// The body rebuilt from an older line-based batch; nothing when no line converts.
std::optional<std::string> convertLegacyBatch(std::string_view text,
                                              const std::function<double()>& nowSince1970);

// One legacy line as a record, or nothing (with log lines saying why).
std::optional<TelemetrySendEventData> parseEString(std::string_view line);

// Property readers over the tokens of one legacy line.
std::optional<std::string> eStringValue(std::string_view key, const std::vector<std::string>& tokens);
std::optional<std::int64_t> eStringInt(std::string_view key, const std::vector<std::string>& tokens);
std::optional<bool> eStringBool(std::string_view key, const std::vector<std::string>& tokens);
std::string eStringDeviceName(std::string_view device);

// A double in its shortest exact form, with at least one digit after the point ("12.0").
std::string shortestDoubleText(double value);

} // namespace platform
