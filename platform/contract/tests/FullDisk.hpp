#pragma once

#include "host/testing/TemporaryFolder.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform::testgame {

// Runs `body` in a child process whose PLAYDEN_HOME is a small file system of its own (a 1 MB
// tmpfs in a mount namespace of the child's own), filled to one page free: a disk that is full.
// Answers the child's exit status, or nothing where this machine lets no test mount a file system
// (the caller skips). The child shares nothing with the test's files.
inline std::optional<int> runOnAFullDisk(const std::function<int()>& body) {
    constexpr int cannotMount = 77;
    const host::testing::TemporaryFolder folder("playden-full-disk");
    const std::filesystem::path home = folder / "home";
    std::filesystem::create_directories(home);
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        const auto write = [](const char* file, const std::string& text) {
            std::ofstream stream(file);
            stream << text;
            return static_cast<bool>(stream.flush());
        };
        // The superuser may mount in a mount namespace of its own; another user first takes a
        // user namespace in which it is the superuser.
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(cannotMount);
            write("/proc/self/setgroups", "deny");
            if (!write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                ::_exit(cannotMount);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", home.c_str(), "tmpfs", 0, "size=1m") != 0)
            ::_exit(cannotMount);
        // Filled whole, then one page given back.
        const auto filler = home / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
        const std::vector<char> block(4096, 0);
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        if (fd < 0 || ::ftruncate(fd, std::max<off_t>(::lseek(fd, 0, SEEK_END) - 4096, 0)) != 0)
            ::_exit(cannotMount);
        ::close(fd);
        ::setenv("PLAYDEN_HOME", home.c_str(), 1);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    if (WEXITSTATUS(status) == cannotMount)
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace platform::testgame
