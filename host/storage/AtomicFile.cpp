/*
 * Writes bytes to a uniquely named temporary file, flushes it and renames it over the target; the
 * text overload passes its bytes to the same routine. A failure before or at the rename removes
 * the temporary file, if one was opened, and returns false.
 */
#include "host/storage/AtomicFile.hpp"

#include "host/log/Log.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace host {
namespace {

// Reports errno, so it is called before close or remove can overwrite it.
bool fail(const std::filesystem::path& path, const char* step) {
    Logger("com.playden.host", "storage")
        .error("cannot write " + path.string() + " (" + step + "): " + std::strerror(errno));
    return false;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // The process id keeps processes apart, the counter keeps writes within one process apart.
    static std::atomic<unsigned> counter{0};
    std::error_code ignored;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    const auto temporary =
        std::filesystem::path(path.string() + temporaryFileInfix + std::to_string(::getpid()) + "-" +
                              std::to_string(counter.fetch_add(1)));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(path, "open");
    }
    std::size_t written = 0;
    // A write may take fewer bytes than offered: after 4 of 10, the next starts at offset 4 with 6
    // left. Empty input skips the loop and gives an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(path, "write");
            ::close(fd);
            std::filesystem::remove(temporary, ignored);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Must come before the rename, or a crash could leave the new name on unwritten data.
    if (::fsync(fd) != 0) {
        fail(path, "fsync");
        ::close(fd);
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        fail(path, "rename");
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    // Make the rename itself durable.
    const auto directory = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new contents are already in place, so failing to open the folder does not change the
    // result.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view text) {
    return writeFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace host
