/*
 * Handles the leftovers around a store file: it renames a damaged file, with its companions, to an
 * unused name beside the original, and deletes temporary files whose writing process is gone. Both
 * work in the file's own folder and report through their return value, so a caller can go on when
 * the file system refuses.
 */
#include "host/storage/FileAside.hpp"

#include "host/storage/AtomicFile.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <system_error>

namespace host {

std::filesystem::path moveFileAside(const std::filesystem::path& file, const std::string& reason,
                                    std::initializer_list<const char*> companionSuffixes) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = file.string() + "." + reason + "-" + stamp;
    // The main file and every companion must be free under the new name, so that two failures
    // within one second never overwrite the first copy kept aside.
    const auto taken = [&](const std::string& candidate) {
        std::error_code error;
        if (std::filesystem::exists(candidate, error))
            return true;
        for (const char* suffix : companionSuffixes)
            if (std::filesystem::exists(candidate + suffix, error))
                return true;
        return false;
    };
    // With the plain name taken, "-2" is tried, then "-3", until one is free for the whole set.
    std::string target = base;
    for (int n = 2; taken(target); ++n)
        target = base + "-" + std::to_string(n);
    std::error_code error;
    // The main file moves first: if that fails, the companions have not been touched and the set
    // stays together.
    std::filesystem::rename(file, target, error);
    if (error)
        return {};
    for (const char* suffix : companionSuffixes) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, target + suffix, error);
    }
    return target;
}

int removeStaleTemporaryFiles(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + temporaryFileInfix;
    // A bare file name has an empty parent path, so the current folder is named explicitly.
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        // "<name>.tmp-<pid>-<n>": a file of a process still running may be a write in flight.
        const std::string rest = name.substr(prefix.size());
        // The number ends at the first character that is not a digit: "123-4" gives 123. Without a
        // leading number the pid stays 0, and the file is removed as stale.
        long pid = 0;
        try {
            pid = std::stol(rest);
        } catch (const std::exception&) {
            pid = 0;
        }
        // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does,
        // under another user. Zero and negative pids would address process groups, hence the test
        // before the call.
        if (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        std::error_code ignored;
        if (std::filesystem::remove(entry.path(), ignored))
            ++removed;
    }
    return removed;
}

} // namespace host
