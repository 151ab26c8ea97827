#include "host/storage/HomeLock.hpp"

#include "host/log/Log.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace host {
namespace {

HomeLock::Refusal refusal(HomeLock::Refusal::Reason reason, std::string message) {
    return {reason, std::move(message)};
}

// A folder or file as a refusal names it: a path pasted by mistake is cut.
std::string shown(const std::filesystem::path& path) {
    return shownInMessage(path.string(), 200);
}

// Why the lock file of `home` could not be opened, from the error of the open.
HomeLock::Refusal openRefusal(const std::filesystem::path& home, const std::filesystem::path& file,
                              int error) {
    using Reason = HomeLock::Refusal::Reason;
    std::error_code ignored;
    if (error == EISDIR || std::filesystem::is_directory(file, ignored)) {
        return refusal(Reason::lockIsNotAFile,
                       "the lock file " + shown(file) + " of the data folder is a folder; remove it");
    }
    // A folder that is there yet takes no new file (a system folder such as /proc/1 answers
    // "no such file") cannot be written, whatever its error says.
    const bool takesNoFile = error == ENOENT || error == ENOTSUP || error == EINVAL;
    if (error == EACCES || error == EROFS || error == EPERM || takesNoFile) {
        return refusal(Reason::notWritable, "the data folder " + shown(home) + " cannot be written (" +
                                                (takesNoFile ? std::string("no file can be made in it")
                                                             : std::string(std::strerror(error))) +
                                                "); give this user write access to it");
    }
    return refusal(Reason::cannotLock,
                   "the lock file " + shown(file) + " cannot be opened: " + std::strerror(error));
}

} // namespace

std::optional<HomeLock> HomeLock::acquire(const std::filesystem::path& home, Refusal* why) {
    const Logger log("com.playden.host", "storage");
    const auto refuse = [&](Refusal reason) -> std::optional<HomeLock> {
        if (reason.reason != Refusal::Reason::heldByAnother)
            log.error(reason.message);
        if (why)
            *why = std::move(reason);
        return std::nullopt;
    };
    std::error_code made;
    std::filesystem::create_directories(home, made);
    std::error_code error;
    if (!std::filesystem::is_directory(home, error)) {
        // Each says what the player can do about it; the caller adds the other folder.
        if (std::filesystem::exists(home, error))
            return refuse({Refusal::Reason::notAFolder, "the data folder " + shown(home) +
                                                            " is a file, not a folder; move that file away"});
        const std::string why = made ? made.message() : std::string("it is not there after making it");
        return refuse({Refusal::Reason::notAFolder, "the data folder " + shown(home) + " cannot be made (" +
                                                        why +
                                                        "); make it by hand where this user may write"});
    }
    const auto file = lockFile(home);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return refuse(openRefusal(home, file, errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK) {
            return refuse({Refusal::Reason::heldByAnother,
                           "another Playden is already running with the data folder " + shown(home)});
        }
        return refuse({Refusal::Reason::cannotLock,
                       "the data folder " + shown(home) + " cannot be locked: " + std::strerror(lockError)});
    }
    return HomeLock(fd);
}

HomeLock::HomeLock(HomeLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

HomeLock& HomeLock::operator=(HomeLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

HomeLock::~HomeLock() {
    if (fd_ >= 0)
        ::close(fd_); // closing the last descriptor releases the lock
}

} // namespace host
