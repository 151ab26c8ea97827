#include "platform/contract/StoreFiles.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace platform {

std::filesystem::path moveDatabaseAside(const std::filesystem::path& file, const std::string& reason) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::filesystem::path target = file;
    target += "." + reason + "-" + stamp;
    // Two failures within one second must not overwrite the first file kept aside.
    for (int n = 2; std::filesystem::exists(target); ++n) {
        target = file;
        target += "." + reason + "-" + stamp + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(file, target, error);
    if (error)
        return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file;
        companion += suffix;
        if (std::filesystem::exists(companion, error)) {
            std::filesystem::path companionTarget = target;
            companionTarget += suffix;
            std::filesystem::rename(companion, companionTarget, error);
        }
    }
    return target;
}

} // namespace platform
