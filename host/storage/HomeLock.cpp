#include "host/storage/HomeLock.hpp"

#include "host/log/Log.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace host {

std::optional<HomeLock> HomeLock::acquire(const std::filesystem::path& home) {
    const Logger log("com.playden.host", "storage");
    std::error_code ignored;
    std::filesystem::create_directories(home, ignored);
    const auto file = lockFile(home);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        log.error("cannot open the home lock " + file.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK)
            log.error("cannot lock the home " + home.string() + ": " + std::strerror(error));
        return std::nullopt;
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
