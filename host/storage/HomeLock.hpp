#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

// The application's claim on its home folder: an advisory lock on "<home>/.lock", held for the
// lifetime of this object. A second application on the same home would otherwise overwrite what
// the first writes (settings, the cloud store, records kept in files), so it takes this at start
// and stops when it cannot. Tools that only read do not take it.
class HomeLock {
public:
    // Why the lock was not taken, with a message for the user that names the cause.
    struct Refusal {
        enum class Reason {
            heldByAnother,  // another process holds it
            notAFolder,     // the home is a file, or cannot be made
            notWritable,    // the home is read-only, so the lock file cannot be made
            lockIsNotAFile, // "<home>/.lock" is a folder
            cannotLock,     // anything else
        };
        Reason reason = Reason::cannotLock;
        std::string message;
    };

    // Takes the lock without waiting. Nothing when another process holds it or the lock file
    // cannot be opened or locked; then `why`, when given, says which (a fault other than
    // another holder is logged too).
    static std::optional<HomeLock> acquire(const std::filesystem::path& home, Refusal* why = nullptr);

    HomeLock(HomeLock&& other) noexcept;
    HomeLock& operator=(HomeLock&& other) noexcept;
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

    static std::filesystem::path lockFile(const std::filesystem::path& home) { return home / ".lock"; }

private:
    explicit HomeLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace host
