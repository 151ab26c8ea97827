// A telemetry batch file as the upload finds it on disk after any earlier run (this version's
// comma-joined events, an older version's lines, or whatever a crash or a full disk left): it
// is read back through the same call the upload makes, which builds the request or answers that
// there is nothing to send, and never takes the program down.
#include "fuzz/FuzzSupport.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "platform/analytics/TelemetryBatchManager.hpp"
#include "platform/analytics/TelemetryUploadBody.hpp"

namespace {

struct Scratch {
    std::filesystem::path folder = fuzz::scratchFolder("telemetry_batch");
    std::shared_ptr<platform::AppSettings> settings = std::make_shared<platform::AppSettings>(
        std::make_shared<host::KeyValueStore>(folder / "defaults.json"));
    platform::TelemetryBatchManager manager{settings, folder};
    platform::TelemetryEndpoint endpoint = *platform::TelemetryEndpoint::make(
        "https://127.0.0.1:9", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "fuzz");
    platform::TelemetryProductInfo productInfo{"Playden", "1.0.0"};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    static Scratch scratch;
    const platform::TelemetrySavedBatch batch(1);
    fuzz::writeFile(scratch.manager.fileOf(batch.number()), fuzz::bytes(data, size));
    try {
        (void)platform::makeTelemetryRequest(batch, scratch.manager, scratch.productInfo, scratch.endpoint);
    } catch (const platform::TelemetryBatchReadError&) {
    }
    return 0;
}
